// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/FoundCells.h"

#include <QPainter>
#include <QPalette>
#include <QRegion>

namespace picker {

// Only cells that meet the repaint area are drawn. The chosen cell, whose index equals
// found.chosen, gets a fill at alpha 48 of 255 and a 2-pixel frame inset by 1, so the pen stays
// inside the cell.
void paintFoundCells(QPainter &painter, const FoundCells &found, const std::function<QRect(charset::Cell)> &rectOf,
                     const QPalette &palette, const QRegion &area) {
  const QColor highlight = palette.color(QPalette::Highlight);
  painter.save();
  for (std::size_t i = 0; i < found.cells.size(); ++i) {
    const QRect cell = rectOf(found.cells[i]);
    if (!area.intersects(cell))
      continue;
    if (int(i) == found.chosen) {
      QColor tint = highlight;
      tint.setAlpha(48);
      painter.fillRect(cell, tint);
      painter.setPen(QPen(highlight, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
    } else {
      // The dashed frame is shrunk by one pixel at the right and bottom so it lies within the
      // cell's pixels. save and restore give the caller its pen back.
      painter.setPen(QPen(highlight, 1, Qt::DashLine));
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
  }
  painter.restore();
}

} // namespace picker
