// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/FolderLine.h"

#include "platform/Paths.h"
#include "settings/GameFolder.h"
#include "widgets/WarningColour.h"

#include <QFile>

namespace options {

namespace {
const QString kStores = QStringLiteral("Ok stores ");
// Ok is disabled then, and the line says why.
const QString kNoId1 = QStringLiteral("No id1 folder in ");
const QString kNoId1End = QStringLiteral(", Ok cannot store it");
// Typed without its root (Games\Quake, C:Games\Quake), it would name a folder under wherever
// Glyphnick happens to start.
const QString kNotWholeEnd = QStringLiteral(" is not a whole path, Ok cannot store it");
} // namespace

FolderLine::FolderLine(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void FolderLine::showFolder(const std::string &folder) {
  folder_ = QString::fromStdString(folder);
  whole_ = platform::isAbsolutePath(folder);
  warns_ = !whole_ || !settings::holdsId1(folder);
  // An empty palette inherits the dialog's again, so the line follows the theme.
  QPalette palette;
  if (warns_) {
    palette = parentWidget() ? parentWidget()->palette() : this->palette();
    palette.setColor(QPalette::WindowText, widgets::warningColour(palette));
  }
  setPalette(palette);
  setToolTip(folder_);
  layOutText();
}

void FolderLine::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  layOutText();
}

void FolderLine::layOutText() {
  const QString prefix = !whole_ ? QString() : warns_ ? kNoId1 : kStores;
  const QString suffix = !whole_ ? kNotWholeEnd : warns_ ? kNoId1End : QString();
  const QFontMetrics metrics = fontMetrics();
  const int room = width() - metrics.horizontalAdvance(prefix + suffix);
  setText(prefix + metrics.elidedText(folder_, Qt::ElideMiddle, room) + suffix);
}

} // namespace options
