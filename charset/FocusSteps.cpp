// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/FocusSteps.h"

#include "charset/CharsetLayout.h"

namespace charset {

namespace {

bool hasCode(int column, int row) { return CellCode(column, row).has_value(); }

// The nearest cell with a code in `row`, the left one on a tie; none for a row without codes.
std::optional<Cell> nearestInRow(int row, int column) {
  for (int distance = 0; distance < kColumns; ++distance)
    for (int c : {column - distance, column + distance})
      if (hasCode(c, row))
        return Cell{c, row};
  return std::nullopt;
}

// The first cell with a code from column `from` on, walking `direction` columns at a time.
std::optional<Cell> alongRow(int row, int from, int direction) {
  for (int c = from; c >= 0 && c < kColumns; c += direction)
    if (hasCode(c, row))
      return Cell{c, row};
  return std::nullopt;
}

std::optional<Cell> nearestFromRow(int row, int direction, int column) {
  for (int r = row; r >= 0 && r < kRows; r += direction)
    if (auto cell = nearestInRow(r, column))
      return cell;
  return std::nullopt;
}

} // namespace

Cell stepFocus(Cell from, FocusStep step, int column) {
  std::optional<Cell> to;
  switch (step) {
  case FocusStep::Left:
    to = alongRow(from.row, from.column - 1, -1);
    break;
  case FocusStep::Right:
    to = alongRow(from.row, from.column + 1, +1);
    break;
  case FocusStep::Up:
    to = nearestFromRow(from.row - 1, -1, column);
    break;
  case FocusStep::Down:
    to = nearestFromRow(from.row + 1, +1, column);
    break;
  case FocusStep::RowStart:
    to = alongRow(from.row, 0, +1);
    break;
  case FocusStep::RowEnd:
    to = alongRow(from.row, kColumns - 1, -1);
    break;
  case FocusStep::FirstRow:
    to = nearestFromRow(0, +1, column);
    break;
  case FocusStep::LastRow:
    to = nearestFromRow(kRows - 1, -1, column);
    break;
  }
  return to.value_or(from);
}

} // namespace charset
