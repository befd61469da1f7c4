#include "charset/CellCode.h"

#include "charset/CharsetLayout.h"

#include <cmath>

namespace charset {

namespace {
// Rows 13 and 14 hold the special glyphs in their own order; 0 marks a background cell.
constexpr std::uint8_t kSpecialRows[2][kColumns] = {
    {157, 158, 159, 128, 129, 130, 144, 145, 141, 139, 11, 28, 142, 0, 0, 0},
    {131, 132, 133, 134, 135, 136, 137, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
} // namespace

std::optional<std::uint8_t> CellCode(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
    return std::nullopt;
  if (row <= 5)
    return static_cast<std::uint8_t>(32 + 16 * row + column);
  if (row <= 11)
    return static_cast<std::uint8_t>(160 + 16 * (row - 6) + column);
  if (row == 12)
    return column <= 9 ? std::optional<std::uint8_t>(146 + column) : std::nullopt;
  const std::uint8_t code = kSpecialRows[row - 13][column];
  return code != 0 ? std::optional<std::uint8_t>(code) : std::nullopt;
}

std::optional<Cell> cellOfCode(std::uint8_t code) {
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (CellCode(column, row) == code)
        return Cell{column, row};
  return std::nullopt;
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
