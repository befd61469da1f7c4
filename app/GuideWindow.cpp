// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuideWindow.h"

#include "app/GuideText.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

GuideWindow::GuideWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("guide"));
  setWindowTitle(QStringLiteral("Glyphnick Guide"));
  auto *page = new QTextBrowser(this);
  page->setObjectName(QStringLiteral("guidePage"));
  page->setMarkdown(guideMarkdown());
  // A long path or key list breaks where it must rather than push the page sideways; the tables
  // still round up to a pixel past the page, which is no reason for a sideways scroll bar.
  page->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(page);
  layout->addWidget(buttons);
  resize(620, 560);
}

} // namespace app
