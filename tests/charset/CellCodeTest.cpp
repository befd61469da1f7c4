// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using charset::CellCode;

namespace {

// One run of neighbouring cells on a single row, with the codes the picture gives them.
struct CodeRun {
  int row;
  int firstColumn;
  int lastColumn;
  int firstCode; // codes rise by one per column; -1 for background
};

// The picture's layout, run by run.
const std::vector<CodeRun> kLayout = {
    {0, 0, 15, 32},   {1, 0, 15, 48},    {2, 0, 15, 64},   {3, 0, 15, 80},   {4, 0, 15, 96},
    {5, 0, 15, 112},  {6, 0, 15, 160},   {7, 0, 15, 176},  {8, 0, 15, 192},  {9, 0, 15, 208},
    {10, 0, 15, 224}, {11, 0, 15, 240},  {12, 0, 9, 146},  {12, 10, 15, -1}, {13, 0, 2, 157},
    {13, 3, 5, 128},  {13, 6, 7, 144},   {13, 8, 8, 141},  {13, 9, 9, 139},  {13, 10, 10, 11},
    {13, 11, 11, 28}, {13, 12, 12, 142}, {13, 13, 15, -1}, {14, 0, 6, 131},  {14, 7, 15, -1},
};

// Each cell of a run is expected to carry firstCode plus its distance from firstColumn. For the
// run {13, 3, 5, 128}, column 4 should give 128 + 4 - 3 = 129. A background run expects an empty
// result.
TEST(CellCode, EveryCellMapsAsTheLayoutSays) {
  int cellsChecked = 0;
  for (const auto &run : kLayout)
    for (int c = run.firstColumn; c <= run.lastColumn; ++c, ++cellsChecked) {
      const auto code = CellCode(c, run.row);
      if (run.firstCode < 0)
        EXPECT_FALSE(code) << "row " << run.row << " column " << c;
      else
        EXPECT_EQ(code, run.firstCode + c - run.firstColumn) << "row " << run.row << " column " << c;
    }
  // The runs must add up to 16 columns by 15 rows, or 240 cells, so a run that is dropped or made
  // too short shows up here.
  EXPECT_EQ(cellsChecked, 240);
}

TEST(CellCode, ProducesExactlyThePickableCodes) {
  std::set<int> produced;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 16; ++c)
      if (auto code = CellCode(c, r)) {
        // insert() returns false in .second when the code is already in the set, so a code given
        // by two cells fails here.
        EXPECT_TRUE(produced.insert(*code).second) << "code " << int(*code) << " twice";
      }
  // The expected set holds five single codes and the ranges 32–137, 144–155 and 157–255, which
  // makes 222 codes in all.
  std::set<int> expected = {11, 28, 139, 141, 142};
  for (int code = 32; code <= 137; ++code)
    expected.insert(code);
  for (int code = 144; code <= 155; ++code)
    expected.insert(code);
  for (int code = 157; code <= 255; ++code)
    expected.insert(code);
  EXPECT_EQ(produced, expected);
  // Row 0 starts at code 32, so column 2 gives 34, the double quote.
  EXPECT_EQ(CellCode(2, 0), '"');
}

} // namespace
