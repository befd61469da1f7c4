// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/FolderLine.h"

#include "platform/Paths.h"
#include "settings/GameFolder.h"
#include "widgets/WarningColour.h"

#include <QFile>

namespace options {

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
  // Ok is disabled when the line warns, and the line says why. Typed without its root (Games\Quake,
  // C:Games\Quake), a folder would name one under wherever Glyphnick happens to start.
  const QString sentence = !whole_  ? tr("%1 is not a whole path, Ok cannot store it")
                           : warns_ ? tr("No id1 folder in %1, Ok cannot store it")
                                    : tr("Ok stores %1");
  const QFontMetrics metrics = fontMetrics();
  const int room = width() - metrics.horizontalAdvance(sentence.arg(QString()));
  setText(sentence.arg(metrics.elidedText(folder_, Qt::ElideMiddle, room)));
}

} // namespace options
