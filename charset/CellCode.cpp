// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"

#include "charset/CharsetLayout.h"
#include "charset/GlyphCatalogue.h"

#include <array>

namespace charset {

namespace {

// The catalogue turned around: the code of each cell, or none for a background cell.
using CellCodes = std::array<std::array<std::optional<std::uint8_t>, kColumns>, kRows>;

// Builds the reverse of the catalogue by walking all 256 codes and writing each one into the cell
// the catalogue gives it. A code with row -1 has no cell and is skipped, and cells that no code
// claims stay empty, so they read as background.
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
  // Built once on the first call; after that each lookup is a plain index.
  static const CellCodes codes = cellCodes();
  // Cells outside the picture, negative ones included, read as background instead of indexing past
  // the array.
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

} // namespace charset
