// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/FocusSteps.h"
#include "charset/CellCode.h"
#include "charset/CharsetLayout.h"

#include <gtest/gtest.h>
#include <vector>

using charset::Cell;
using charset::FocusStep;
using charset::stepFocus;

namespace {

// Each case gives a start cell, a step, the column that vertical steps aim for, and the cell where
// focus should land. For example, going Down from {15, 11} with column 15 reaches row 12. That row
// has codes only in columns 0–9, so focus lands on column 9. Going Down from {12, 13} reaches row
// 14, which ends at column 6.
TEST(FocusSteps, MoveOverCellsWithACodeOnly) {
  struct Case {
    Cell from;
    FocusStep step;
    int column; // the column vertical steps aim for
    Cell to;
  };
  const std::vector<Case> cases = {
      {{0, 0}, FocusStep::Right, 0, {1, 0}},      {{0, 0}, FocusStep::Left, 0, {0, 0}}, // the edge holds
      {{15, 0}, FocusStep::Right, 15, {15, 0}},                                         // the edge holds
      {{0, 0}, FocusStep::Up, 0, {0, 0}},                                               // the edge holds
      {{0, 14}, FocusStep::Down, 0, {0, 14}},                                           // the edge holds
      {{9, 12}, FocusStep::Right, 9, {9, 12}},    // background beyond the gold digits
      {{12, 13}, FocusStep::Right, 12, {12, 13}}, // background beyond the last symbol
      {{15, 11}, FocusStep::Down, 15, {9, 12}},   // nearest digit under the column
      {{9, 12}, FocusStep::Down, 15, {12, 13}},   // the wanted column still counts
      {{12, 13}, FocusStep::Down, 15, {6, 14}},   {{6, 14}, FocusStep::Up, 15, {12, 13}},
      {{12, 13}, FocusStep::Up, 15, {9, 12}},     {{9, 12}, FocusStep::Up, 15, {15, 11}},
      {{5, 3}, FocusStep::RowStart, 5, {0, 3}},   {{5, 3}, FocusStep::RowEnd, 5, {15, 3}},
      {{3, 12}, FocusStep::RowEnd, 3, {9, 12}},   {{3, 14}, FocusStep::RowEnd, 3, {6, 14}},
      {{5, 3}, FocusStep::FirstRow, 5, {5, 0}},   {{5, 3}, FocusStep::LastRow, 5, {5, 14}},
      {{12, 0}, FocusStep::LastRow, 12, {6, 14}}, {{6, 14}, FocusStep::FirstRow, 12, {12, 0}},
      {{8, 13}, FocusStep::Down, 8, {6, 14}}, // the row ends short of the column
      {{10, 11}, FocusStep::Down, 10, {9, 12}},
  };
  for (const auto &c : cases) {
    // The wanted column is passed in, not taken from `from`, so a run of vertical steps keeps
    // aiming for the same column even after being pulled aside.
    const Cell to = stepFocus(c.from, c.step, c.column);
    EXPECT_EQ(to.column, c.to.column) << c.from.column << "," << c.from.row << " step " << int(c.step);
    EXPECT_EQ(to.row, c.to.row) << c.from.column << "," << c.from.row << " step " << int(c.step);
  }
}

// This is an exhaustive check: every pickable cell, with every step value from 0 to LastRow and
// every wanted column, must land on a cell that has a code.
TEST(FocusSteps, NeverLandOnABackgroundCell) {
  for (int row = 0; row < charset::kRows; ++row)
    for (int column = 0; column < charset::kColumns; ++column) {
      // Background cells are skipped as starting points, since focus never rests on them.
      if (!charset::CellCode(column, row))
        continue;
      for (int step = 0; step <= int(FocusStep::LastRow); ++step)
        for (int wanted = 0; wanted < charset::kColumns; ++wanted) {
          const Cell to = stepFocus({column, row}, FocusStep(step), wanted);
          EXPECT_TRUE(charset::CellCode(to.column, to.row)) << column << "," << row << " step " << step;
        }
    }
}

} // namespace
