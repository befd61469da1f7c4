// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using charset::cellAt;
using charset::CellCode;

namespace {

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
  EXPECT_EQ(cellsChecked, 240);
}

TEST(CellCode, ProducesExactlyThePickableCodes) {
  std::set<int> produced;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 16; ++c)
      if (auto code = CellCode(c, r)) {
        EXPECT_TRUE(produced.insert(*code).second) << "code " << int(*code) << " twice";
      }
  std::set<int> expected = {11, 28, 139, 141, 142};
  for (int code = 32; code <= 137; ++code)
    expected.insert(code);
  for (int code = 144; code <= 155; ++code)
    expected.insert(code);
  for (int code = 157; code <= 255; ++code)
    expected.insert(code);
  EXPECT_EQ(produced, expected);
  EXPECT_EQ(CellCode(2, 0), '"');
}

TEST(CellAt, BoundariesFollowTheDrawnGrid) {
  // 350 x 300: columns are 21.875 pixels wide, rows 20 high.
  struct Case {
    int x, y;
    int column, row; // -1: outside the grid
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0},       {21, 19, 0, 0},     {22, 20, 1, 1},     {43, 39, 1, 1},     {44, 40, 2, 2},
      {328, 280, 14, 14}, {327, 279, 14, 13}, {349, 299, 15, 14}, {350, 150, -1, -1}, {150, 300, -1, -1},
      {-1, 10, -1, -1},   {10, -1, -1, -1},   {175, 150, 8, 7},
  };
  for (const auto &c : cases) {
    const auto cell = cellAt(c.x, c.y, 350, 300);
    if (c.column < 0) {
      EXPECT_FALSE(cell) << c.x << "," << c.y;
      continue;
    }
    ASSERT_TRUE(cell) << c.x << "," << c.y;
    EXPECT_EQ(cell->column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(cell->row, c.row) << c.x << "," << c.y;
  }
}

TEST(CellBounds, HoldExactlyThePixelsCellAtGivesTheCell) {
  for (const auto &[width, height] : std::vector<std::pair<int, int>>{{350, 300}, {128, 120}, {16, 15}, {37, 61}}) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const auto cell = cellAt(x, y, width, height);
        ASSERT_TRUE(cell);
        const auto bounds = charset::cellBounds(*cell, width, height);
        ASSERT_TRUE(x >= bounds.left && x < bounds.left + bounds.width && y >= bounds.top &&
                    y < bounds.top + bounds.height)
            << x << "," << y << " in " << width << "x" << height;
      }
    // The cells tile the picture: each starts where its neighbour ends.
    const auto last = charset::cellBounds({15, 14}, width, height);
    EXPECT_EQ(last.left + last.width, width);
    EXPECT_EQ(last.top + last.height, height);
    for (int c = 1; c < 16; ++c) {
      const auto left = charset::cellBounds({c - 1, 0}, width, height);
      EXPECT_EQ(charset::cellBounds({c, 0}, width, height).left, left.left + left.width);
    }
  }
}

} // namespace
