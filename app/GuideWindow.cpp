// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuideWindow.h"

#include "app/GuideText.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

GuideWindow::GuideWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("guide"));
  setWindowTitle(tr("Glyphnick Guide"));
  auto *page = new QTextBrowser(this);
  page->setObjectName(QStringLiteral("guidePage"));
  page->setMarkdown(guideMarkdown());
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(page);
  layout->addWidget(buttons);
  resize(620, 560);
}

} // namespace app
