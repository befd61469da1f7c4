// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DesignFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace widgets {

QFont designFont(int pixelHeight) {
  static const bool hasDesignFamily = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
  QFont font =
      hasDesignFamily ? QFont(QStringLiteral("MS Sans Serif")) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

QFont designFontFitting(int pixelHeight, const QString &text, int width) {
  QFont font = designFont(pixelHeight);
  const int advance = QFontMetrics(font).horizontalAdvance(text);
  if (advance <= width)
    return font;
  // Text widths grow almost in proportion to the height: start from the proportional height and
  // step down only where hinting makes it a pixel too wide.
  int height = std::max(1, pixelHeight * width / advance);
  font.setPixelSize(height);
  while (height > 1 && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPixelSize(--height);
  return font;
}

} // namespace widgets
