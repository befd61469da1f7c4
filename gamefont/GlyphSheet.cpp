// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/GlyphSheet.h"

#include "charset/CellCode.h"

namespace gamefont {

charset::GlyphPixels composeGlyphTable(const Conchars &conchars) {
  using charset::kCellSize;
  charset::GlyphPixels table;
  for (int row = 0; row < charset::kRows; ++row)
    for (int column = 0; column < charset::kColumns; ++column) {
      const auto code = charset::CellCode(column, row);
      if (!code)
        continue;
      // Code n's glyph starts at row n / 16, column n % 16 of the 16 x 16 grid.
      const std::size_t origin =
          std::size_t(*code >> 4) * kCellSize * kConcharsWidth + std::size_t(*code & 15) * kCellSize;
      for (int y = 0; y < kCellSize; ++y)
        for (int x = 0; x < kCellSize; ++x)
          table.set(kCellSize * column + x, kCellSize * row + y,
                    conchars[origin + std::size_t(y) * kConcharsWidth + std::size_t(x)]);
    }
  return table;
}

} // namespace gamefont
