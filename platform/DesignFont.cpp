/*
 * Builds the windows' fonts at a pixel height, using the system's general font when the design
 * family is not installed, shrinks one until a text fits a width, and sizes labels to their text.
 */
#include "platform/DesignFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

namespace platform {

QFont designFont(int pixelHeight) {
  // Looked up once per process, so a family installed after the first call is not seen.
  static const bool hasDesignFamily = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
  QFont font =
      hasDesignFamily ? QFont(QStringLiteral("MS Sans Serif")) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

QFont designFontFitting(int pixelHeight, const QString &text, int width) {
  QFont font = designFont(pixelHeight);
  // Loses one pixel a step and stops at height 1 even when the text still overflows.
  for (int height = pixelHeight; height > 1 && QFontMetrics(font).horizontalAdvance(text) > width; --height)
    font.setPixelSize(height - 1);
  return font;
}

void setLabelText(QLabel *label, const QString &text) {
  label->setText(text);
  label->adjustSize();
}

void fitLabelsToText(QWidget *window) {
  for (QLabel *label : window->findChildren<QLabel *>())
    label->adjustSize();
}

} // namespace platform
