// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/PictureScale.h"

#include "charset/CharsetLayout.h"

#include <algorithm>
#include <cmath>

namespace charset {

namespace {

constexpr int kStripCells = 15;

bool wholeRatio(double ratio) { return std::abs(ratio - std::round(ratio)) < 1e-9; }

int cellPitch(const PixelGrid &grid) { return kCellSize * grid.pixel + grid.gap; }

// Device pixels to logical ones, rounded up; a part of a pixel counts whole.
int logicalCeil(double device, double ratio) { return static_cast<int>(std::ceil(device / ratio - 1e-9)); }
int logicalFloor(double device, double ratio) { return static_cast<int>(std::floor(device / ratio + 1e-9)); }

} // namespace

PixelGrid pixelGrid(int scale, double ratio, bool cellGrid) {
  if (!(ratio > 0) || !std::isfinite(ratio))
    ratio = 1;
  PixelGrid grid;
  grid.ratio = ratio;
  grid.pixel = std::max(1, static_cast<int>(std::floor(std::clamp(scale, 1, kLargestScale) * ratio + 1e-9)));
  grid.gap = cellGrid ? std::max(1, static_cast<int>(std::floor(ratio + 1e-9))) : 0;
  return grid;
}

Size glyphsSize(int columns, int rows, const PixelGrid &grid) {
  const int slack = wholeRatio(grid.ratio) ? 0 : 1;
  const int width = columns * cellPitch(grid) - grid.gap + slack;
  const int height = rows * cellPitch(grid) - grid.gap + slack;
  return {logicalCeil(width, grid.ratio), logicalCeil(height, grid.ratio)};
}

std::optional<Cell> cellAt(double x, double y, const PixelGrid &grid) {
  if (x < 0 || y < 0)
    return std::nullopt;
  const double pitch = cellPitch(grid);
  const int column = static_cast<int>(std::floor(x * grid.ratio / pitch));
  const int row = static_cast<int>(std::floor(y * grid.ratio / pitch));
  if (column >= kColumns || row >= kRows)
    return std::nullopt;
  // The last cell has no gap after it.
  const double glyphEnd = kCellSize * grid.pixel;
  if ((column == kColumns - 1 && x * grid.ratio - column * pitch >= glyphEnd) ||
      (row == kRows - 1 && y * grid.ratio - row * pitch >= glyphEnd))
    return std::nullopt;
  return Cell{column, row};
}

CellBounds cellBounds(Cell cell, const PixelGrid &grid) {
  const int pitch = cellPitch(grid);
  const auto span = [&](int index, int count) {
    const int start = index * pitch;
    const int end = index == count - 1 ? start + kCellSize * grid.pixel : start + pitch;
    const int first = logicalFloor(start, grid.ratio);
    return std::pair{first, logicalCeil(end, grid.ratio) - first};
  };
  const auto [left, width] = span(cell.column, kColumns);
  const auto [top, height] = span(cell.row, kRows);
  return {left, top, width, height};
}

CellBounds cellDevicePixels(Cell cell, const PixelGrid &grid) {
  const int pitch = cellPitch(grid);
  return {cell.column * pitch, cell.row * pitch, kCellSize * grid.pixel, kCellSize * grid.pixel};
}

ScaledParts scaledParts(int scale, double ratio, bool cellGrid, int besideStrip) {
  ScaledParts parts;
  parts.scale = std::clamp(scale, 1, kLargestScale);
  parts.picture = glyphsSize(kColumns, kRows, pixelGrid(parts.scale, ratio, cellGrid));
  parts.stripScale = 1;
  for (int strip = parts.scale; strip > 1; --strip)
    if (glyphsSize(kStripCells, 1, pixelGrid(strip, ratio)).width + besideStrip <= parts.picture.width) {
      parts.stripScale = strip;
      break;
    }
  parts.strip = glyphsSize(kStripCells, 1, pixelGrid(parts.stripScale, ratio));
  return parts;
}

int largestScale(Size room, double ratio, bool cellGrid, int besideStrip) {
  for (int scale = kLargestScale; scale > 1; --scale) {
    const ScaledParts parts = scaledParts(scale, ratio, cellGrid, besideStrip);
    if (parts.picture.width <= room.width && parts.picture.height + parts.strip.height <= room.height)
      return scale;
  }
  return 1;
}

} // namespace charset
