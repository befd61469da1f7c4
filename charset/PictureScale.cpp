// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/PictureScale.h"

#include "charset/CharsetLayout.h"

#include <algorithm>
#include <cmath>

namespace charset {

namespace {

// The strip holds 15 cells.
constexpr int kStripCells = 15;
// Glyphs whose longer side is 32 pixels or less never shrink below their own size.
constexpr int kLargestWholeGlyph = 4 * kCellSize;

// A ratio within 1e-9 of a whole number counts as whole, so a computed 1.9999999999 still counts
// as 2.
bool wholeRatio(double ratio) { return std::abs(ratio - std::round(ratio)) < 1e-9; }

int columnPitch(const PixelGrid &grid) { return grid.cellWidth() + grid.gap; }
int rowPitch(const PixelGrid &grid) { return grid.cellHeight() + grid.gap; }

// Device pixels to logical ones, rounded up; a part of a pixel counts whole.
int logicalCeil(double device, double ratio) { return static_cast<int>(std::ceil(device / ratio - 1e-9)); }
// The epsilons keep a division that should be exact, such as 6 / 1.5 = 4, from landing a hair off
// and rounding the wrong way.
int logicalFloor(double device, double ratio) { return static_cast<int>(std::floor(device / ratio + 1e-9)); }

} // namespace

PixelGrid pixelGrid(int scale, double ratio, bool cellGrid, GlyphSize glyph) {
  // A ratio that is zero, negative, NaN or infinite falls back to 1; the negated comparison also
  // catches NaN.
  if (!(ratio > 0) || !std::isfinite(ratio))
    ratio = 1;
  PixelGrid grid;
  grid.ratio = ratio;
  grid.glyph = {std::max(1, glyph.width), std::max(1, glyph.height)};
  const int side = std::max(grid.glyph.width, grid.glyph.height);
  // The device pixels an 8-pixel glyph gets at this scale: scale 3 at ratio 1.5 gives 36.
  const double devicePerGlyph = std::clamp(scale, 1, kLargestScale) * ratio * kCellSize;
  // Each glyph pixel gets a whole block of device pixels. For an 8 x 8 glyph with 36 device
  // pixels, pixel = floor(36 / 8) = 4, so cells are 32 device pixels wide. It is never below 1.
  grid.pixel = std::max(1, static_cast<int>(std::floor(devicePerGlyph / side + 1e-9)));
  // Glyphs of up to 32 pixels show at least at their own size; larger ones by a whole divisor of
  // their size, so that every glyph shows the same pixels of its own.
  if (side > kLargestWholeGlyph && side > devicePerGlyph + 1e-9) {
    // A 64-pixel glyph with 24 device pixels first gets reduce = ceil(64 / 24) = 3. That does not
    // divide 64, so reduce climbs to 4, drawing every 4th pixel in 16-pixel cells.
    grid.reduce = static_cast<int>(std::ceil(side / devicePerGlyph - 1e-9));
    while (grid.glyph.width % grid.reduce != 0 || grid.glyph.height % grid.reduce != 0)
      ++grid.reduce;
  }
  // The gap is the whole device pixels in one logical pixel, at least 1: ratio 1.5 gives 1 and
  // ratio 2 gives 2.
  grid.gap = cellGrid ? std::max(1, static_cast<int>(std::floor(ratio + 1e-9))) : 0;
  return grid;
}

Size glyphsSize(int columns, int rows, const PixelGrid &grid) {
  const int slack = wholeRatio(grid.ratio) ? 0 : 1;
  // There is no gap after the last cell. With 16 cells of 32, gap 1 and ratio 1.5, the width is 16
  // x 33 - 1 + 1 slack = 528 device pixels, which gives ceil(528 / 1.5) = 352 logical pixels.
  const int width = columns * columnPitch(grid) - grid.gap + slack;
  const int height = rows * rowPitch(grid) - grid.gap + slack;
  return {logicalCeil(width, grid.ratio), logicalCeil(height, grid.ratio)};
}

std::optional<Cell> cellAt(double x, double y, const PixelGrid &grid) {
  if (x < 0 || y < 0)
    return std::nullopt;
  const double across = columnPitch(grid), down = rowPitch(grid);
  // The point is converted to device pixels and divided by the pitch, so a point in a gap falls
  // into the cell before it.
  const int column = static_cast<int>(std::floor(x * grid.ratio / across));
  const int row = static_cast<int>(std::floor(y * grid.ratio / down));
  if (column >= kColumns || row >= kRows)
    return std::nullopt;
  // The last cell has no gap after it.
  if ((column == kColumns - 1 && x * grid.ratio - column * across >= grid.cellWidth()) ||
      (row == kRows - 1 && y * grid.ratio - row * down >= grid.cellHeight()))
    return std::nullopt;
  return Cell{column, row};
}

CellBounds cellBounds(Cell cell, const PixelGrid &grid) {
  // Every cell but the last spans up to the next cell's start, gap included, as cellAt does; the
  // last cell stops at the glyph's edge. The start is floored and the end ceiled, so the logical
  // rectangle covers every device pixel of the cell.
  const auto span = [&](int index, int count, int pitch, int glyph) {
    const int start = index * pitch;
    const int end = index == count - 1 ? start + glyph : start + pitch;
    const int first = logicalFloor(start, grid.ratio);
    return std::pair{first, logicalCeil(end, grid.ratio) - first};
  };
  const auto [left, width] = span(cell.column, kColumns, columnPitch(grid), grid.cellWidth());
  const auto [top, height] = span(cell.row, kRows, rowPitch(grid), grid.cellHeight());
  return {left, top, width, height};
}

CellBounds cellDevicePixels(Cell cell, const PixelGrid &grid) {
  // Device pixels need no rounding, since pitch and cell size are whole device pixels.
  return {cell.column * columnPitch(grid), cell.row * rowPitch(grid), grid.cellWidth(), grid.cellHeight()};
}

ScaledParts scaledParts(int scale, double ratio, bool cellGrid, int besideStrip, GlyphSize glyph) {
  ScaledParts parts;
  parts.scale = std::clamp(scale, 1, kLargestScale);
  parts.picture = glyphsSize(kColumns, kRows, pixelGrid(parts.scale, ratio, cellGrid, glyph));
  parts.stripScale = 1;
  // Strip scales are tried from the picture's scale down to 2, taking the first whose width plus
  // `besideStrip` fits the picture's width. It stays 1 if none fits, even when scale 1 does not
  // fit either.
  for (int strip = parts.scale; strip > 1; --strip)
    if (glyphsSize(kStripCells, 1, pixelGrid(strip, ratio, false, glyph)).width + besideStrip <= parts.picture.width) {
      parts.stripScale = strip;
      break;
    }
  parts.strip = glyphsSize(kStripCells, 1, pixelGrid(parts.stripScale, ratio, false, glyph));
  return parts;
}

int largestScale(Size room, double ratio, bool cellGrid, int besideStrip, GlyphSize glyph) {
  // Scales are tried from kLargestScale down; scale 1 is returned without a check, so it is the
  // answer even when nothing fits.
  for (int scale = kLargestScale; scale > 1; --scale) {
    const ScaledParts parts = scaledParts(scale, ratio, cellGrid, besideStrip, glyph);
    if (parts.picture.width <= room.width && parts.picture.height + parts.strip.height <= room.height)
      return scale;
  }
  return 1;
}

std::optional<int> nextDrawnScale(int scale, int step, double ratio, GlyphSize glyph) {
  const int from = std::clamp(scale, 1, kLargestScale);
  // Drawn cell widths are compared rather than scales, because for large glyphs `pixel` and
  // `reduce` can make neighbouring scales draw alike; the walk skips those until the width
  // changes.
  const int drawn = pixelGrid(from, ratio, false, glyph).cellWidth();
  for (int next = from + step; next >= 1 && next <= kLargestScale; next += step)
    if (pixelGrid(next, ratio, false, glyph).cellWidth() != drawn)
      return next;
  return std::nullopt;
}

} // namespace charset
