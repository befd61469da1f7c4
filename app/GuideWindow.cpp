// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuideWindow.h"

#include "app/GuideText.h"
#include "language/Languages.h"
#include "language/Translators.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

namespace {
constexpr char kManualUrl[] = GLYPHNICK_HOMEPAGE "/blob/main/docs/manual.md";
} // namespace

GuideWindow::GuideWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("guide"));
  setWindowTitle(tr("Glyphnick Guide"));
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
  // The guide is the manual's first section, which stays English: the player hears so in the
  // language of the windows.
  if (language::languageInUse() != QLatin1String(language::kEnglish)) {
    auto *note = new QLabel(tr("This guide and the manual are in English. The manual: <a href=\"%1\">%1</a>")
                                .arg(QString::fromLatin1(kManualUrl)),
                            this);
    note->setObjectName(QStringLiteral("guideLanguageNote"));
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    note->setOpenExternalLinks(true);
    layout->addWidget(note);
  }
  layout->addWidget(page);
  layout->addWidget(buttons);
  resize(620, 560);
}

} // namespace app
