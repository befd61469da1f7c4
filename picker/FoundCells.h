// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"

#include <functional>
#include <vector>

class QPainter;
class QPalette;
class QRect;
class QRegion;

namespace picker {

// The cells a search found, and the one among them that Return puts in.
struct FoundCells {
  std::vector<charset::Cell> cells;
  int chosen = 0;
};

// Outlines each found cell in the palette's highlight colour, leaving its glyph uncovered; the
// chosen one is tinted and framed as the focus cell is.
void paintFoundCells(QPainter &painter, const FoundCells &found, const std::function<QRect(charset::Cell)> &rectOf,
                     const QPalette &palette, const QRegion &area);

} // namespace picker
