// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"

#include "charset/CharsetLayout.h"
#include "charset/GlyphCatalogue.h"

#include <array>
#include <cmath>

namespace charset {

namespace {

// The catalogue turned around: the code of each cell, or none for a background cell.
using CellCodes = std::array<std::array<std::optional<std::uint8_t>, kColumns>, kRows>;

CellCodes cellCodes() {
  CellCodes codes{};
  for (int code = 0; code < 256; ++code) {
    const Glyph &glyph = glyphOf(static_cast<std::uint8_t>(code));
    if (glyph.row >= 0)
      codes[static_cast<std::size_t>(glyph.row)][static_cast<std::size_t>(glyph.column)] = glyph.code;
  }
  return codes;
}

} // namespace

std::optional<std::uint8_t> CellCode(int column, int row) {
  static const CellCodes codes = cellCodes();
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
    return std::nullopt;
  return codes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::optional<Cell> cellOfCode(std::uint8_t code) {
  const Glyph &glyph = glyphOf(code);
  if (glyph.row < 0)
    return std::nullopt;
  return Cell{glyph.column, glyph.row};
}

std::optional<Cell> cellAt(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0 || x < 0 || y < 0)
    return std::nullopt;
  const int column = static_cast<int>(std::trunc(double(x) * kColumns / width));
  const int row = static_cast<int>(std::trunc(double(y) * kRows / height));
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
    return std::nullopt;
  return Cell{column, row};
}

CellBounds cellBounds(Cell cell, int width, int height) {
  // cellAt truncates x * columns / width, so a cell starts at the first x that reaches it.
  const auto start = [](int index, int size, int count) { return (index * size + count - 1) / count; };
  const int left = start(cell.column, width, kColumns);
  const int top = start(cell.row, height, kRows);
  return {left, top, start(cell.column + 1, width, kColumns) - left, start(cell.row + 1, height, kRows) - top};
}

} // namespace charset
