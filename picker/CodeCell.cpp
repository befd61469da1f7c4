#include "picker/CodeCell.h"

#include "picker/GlyphTable.h"

namespace picker {

std::optional<Cell> cellOfCode(std::uint8_t code) {
  // Searched through CellCode, so the picture's layout is written down once.
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (CellCode(column, row) == code)
        return Cell{column, row};
  return std::nullopt;
}

} // namespace picker
