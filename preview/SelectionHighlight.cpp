// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/SelectionHighlight.h"

#include "widgets/WholePixels.h"

#include <QPainter>

namespace preview {

QImage backgroundOf(const QImage &glyph, const QColor &colour) {
  QImage background(glyph.size(), QImage::Format_ARGB32_Premultiplied);
  background.fill(Qt::transparent);
  if (glyph.isNull())
    return background;
  // An indexed picture without a colour table has no index 0 to read, so it is treated as
  // black-backed.
  const bool indexed = glyph.format() == QImage::Format_Indexed8 && glyph.colorCount() > 0;
  const QRgb blank = indexed ? glyph.color(0) : qRgb(0, 0, 0);
  const QRgb marked = colour.rgba();
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (qAlpha(glyph.pixel(x, y)) == 0 || (glyph.pixel(x, y) & RGB_MASK) == (blank & RGB_MASK))
        background.setPixel(x, y, qPremultiply(marked));
  return background;
}

void paintSelectedCell(QPainter &painter, QPointF at, QSize deviceSize, const QImage &glyph, const QColor &highlight) {
  QImage background = backgroundOf(glyph, highlight);
  // A null glyph gives an empty background, so a single highlight pixel is scaled up instead to
  // fill the whole cell.
  if (glyph.isNull()) {
    background = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    background.fill(highlight);
  }
  // Enlarged as the cell enlarges its glyph, pixel for pixel, so the background's edges meet the ink's.
  widgets::drawOnDevicePixels(painter, at, widgets::nearestScaled(background, deviceSize));
}

} // namespace preview
