// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/GlyphSheet.h"

#include "charset/CellCode.h"

namespace gamefont {

// Builds the list on the first call and hands back that same vector afterwards. C++ initialises a
// function-local static only once, even with several threads.
const std::vector<GlyphCell> &glyphCells() {
  static const std::vector<GlyphCell> cells = [] {
    std::vector<GlyphCell> found;
    for (int row = 0; row < charset::kRows; ++row)
      for (int column = 0; column < charset::kColumns; ++column)
        if (const auto code = charset::CellCode(column, row))
          found.push_back({column, row, *code & 15, *code >> 4});
    return found;
  }();
  return cells;
}

charset::GlyphPixels composeGlyphTable(const Conchars &conchars) {
  using charset::kCellSize;
  charset::GlyphPixels table;
  for (const GlyphCell &cell : glyphCells()) {
    // The offset of the glyph's top-left index in the 128-wide block. Glyph row 4, column 1 starts
    // at 4 * 8 * 128 + 1 * 8 = 4104.
    const std::size_t origin =
        std::size_t(cell.glyphRow) * kCellSize * kConcharsWidth + std::size_t(cell.glyphColumn) * kCellSize;
    for (int y = 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x)
        table.set(kCellSize * cell.column + x, kCellSize * cell.row + y,
                  conchars[origin + std::size_t(y) * kConcharsWidth + std::size_t(x)]);
  }
  return table;
}

} // namespace gamefont
