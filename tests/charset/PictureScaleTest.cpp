// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/PictureScale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using charset::cellAt;
using charset::pixelGrid;

namespace {

TEST(PixelGrid, EveryGlyphPixelIsAWholeBlockOfDevicePixels) {
  struct Case {
    int scale;
    double ratio;
    int pixel;
  };
  const std::vector<Case> cases = {
      {1, 1, 1},
      {3, 1, 3},
      {6, 1, 6},
      {2, 2, 4},
      {3, 1.5, 4},
      {2, 1.5, 3},
      {1, 1.25, 1},
      {3, 1.25, 3},
      // A scale out of range is brought back into it.
      {0, 1, 1},
      {-4, 1, 1},
      {10000, 1, charset::kLargestScale},
  };
  for (const auto &c : cases)
    EXPECT_EQ(pixelGrid(c.scale, c.ratio).pixel, c.pixel) << c.scale << " at " << c.ratio;
  EXPECT_EQ(pixelGrid(3, 0).ratio, 1);
  EXPECT_EQ(pixelGrid(3, std::nan("")).pixel, 3);
}

TEST(PixelGrid, ThePictureIsAWholeMultipleOfItsPixels) {
  struct Case {
    int scale;
    double ratio;
    bool grid;
    int width, height;
  };
  const std::vector<Case> cases = {
      {1, 1, false, 128, 120},
      {3, 1, false, 384, 360},
      {6, 1, false, 768, 720},
      // Cells a device pixel apart: 15 gaps across, 14 down.
      {3, 1, true, 399, 374},
      // 2x: the same logical size, every pixel a 2 x 2 block.
      {3, 2, false, 384, 360},
      // 1.5x: 4 device pixels a glyph pixel, 512 x 480 device pixels and one to start on a whole one.
      {3, 1.5, false, 342, 321},
  };
  for (const auto &c : cases) {
    const auto size = charset::glyphsSize(16, 15, pixelGrid(c.scale, c.ratio, c.grid));
    EXPECT_EQ(size.width, c.width) << c.scale << " at " << c.ratio;
    EXPECT_EQ(size.height, c.height) << c.scale << " at " << c.ratio;
  }
}

TEST(CellAt, BoundariesFollowTheDrawnGrid) {
  struct Case {
    int scale;
    bool grid;
    double x, y;
    int column, row; // -1: outside the picture
  };
  const std::vector<Case> cases = {
      {3, false, 0, 0, 0, 0},
      {3, false, 23, 23, 0, 0},
      {3, false, 24, 24, 1, 1},
      {3, false, 383, 359, 15, 14},
      {3, false, 384, 100, -1, -1},
      {3, false, 100, 360, -1, -1},
      {3, false, -1, 10, -1, -1},
      {3, false, 10, -0.5, -1, -1},
      {3, false, 192, 180, 8, 7},
      {6, false, 47, 48, 0, 1},
      {1, false, 127, 119, 15, 14},
      // The gap after a cell is that cell's; the last cell has none after it.
      {3, true, 24, 24, 0, 0},
      {3, true, 25, 25, 1, 1},
      {3, true, 398, 373, 15, 14},
      {3, true, 399, 10, -1, -1},
      {3, true, 10, 374, -1, -1},
  };
  for (const auto &c : cases) {
    const auto cell = cellAt(c.x, c.y, pixelGrid(c.scale, 1, c.grid));
    if (c.column < 0) {
      EXPECT_FALSE(cell) << c.x << "," << c.y << " at " << c.scale;
      continue;
    }
    ASSERT_TRUE(cell) << c.x << "," << c.y << " at " << c.scale;
    EXPECT_EQ(cell->column, c.column) << c.x << "," << c.y << " at " << c.scale;
    EXPECT_EQ(cell->row, c.row) << c.x << "," << c.y << " at " << c.scale;
  }
  // At 2x a logical point is two device pixels.
  const auto cell = cellAt(24, 23.5, pixelGrid(3, 2));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->column, 1);
  EXPECT_EQ(cell->row, 0);
}

TEST(CellBounds, HoldThePixelsCellAtGivesTheCell) {
  struct Case {
    int scale;
    double ratio;
    bool grid;
  };
  for (const auto &c : std::vector<Case>{{1, 1, false}, {3, 1, false}, {3, 1, true}, {5, 2, true}, {3, 1.5, false}}) {
    const auto grid = pixelGrid(c.scale, c.ratio, c.grid);
    const auto size = charset::glyphsSize(16, 15, grid);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const auto cell = cellAt(x, y, grid);
        if (!cell)
          continue;
        const auto bounds = charset::cellBounds(*cell, grid);
        ASSERT_TRUE(x >= bounds.left && x < bounds.left + bounds.width && y >= bounds.top &&
                    y < bounds.top + bounds.height)
            << x << "," << y << " at " << c.scale << ", " << c.ratio;
      }
    if (c.ratio != 1)
      continue;
    // On whole pixels the cells tile the picture: each starts where its neighbour ends.
    const auto last = charset::cellBounds({15, 14}, grid);
    EXPECT_EQ(last.left + last.width, size.width);
    EXPECT_EQ(last.top + last.height, size.height);
    for (int column = 1; column < 16; ++column) {
      const auto left = charset::cellBounds({column - 1, 0}, grid);
      EXPECT_EQ(charset::cellBounds({column, 0}, grid).left, left.left + left.width);
    }
  }
}

TEST(ScaledParts, TheStripTakesTheLargestScaleThatFitsUnderThePicture) {
  struct Case {
    int scale;
    int besideStrip;
    int stripScale;
  };
  // 15 cells of 8 pixels: 120 a scale.
  const std::vector<Case> cases = {{3, 112, 2}, {3, 0, 3}, {1, 112, 1}, {6, 112, 5}, {4, 112, 3}, {12, 112, 11}};
  for (const auto &c : cases) {
    const auto parts = charset::scaledParts(c.scale, 1, false, c.besideStrip);
    EXPECT_EQ(parts.stripScale, c.stripScale) << c.scale;
    EXPECT_EQ(parts.strip.width, 120 * c.stripScale);
    EXPECT_EQ(parts.strip.height, 8 * c.stripScale);
    // At 1 the strip cannot be smaller, and is wider than the picture.
    if (c.scale > 1) {
      EXPECT_LE(parts.strip.width + c.besideStrip, parts.picture.width) << c.scale;
    }
  }
}

TEST(LargestScale, IsTheLargestWholeScaleThatFitsTheRoom) {
  struct Case {
    int width, height;
    double ratio;
    int scale;
  };
  // Picture and strip: 384 x (360 + 16) at 3, 512 x (480 + 24) at 4.
  const std::vector<Case> cases = {
      {384, 376, 1, 3},
      {383, 376, 1, 2},
      {384, 375, 1, 2},
      {511, 503, 1, 3},
      {512, 504, 1, 4},
      {10000, 10000, 1, charset::kLargestScale},
      {0, 0, 1, 1},
      {-5, 40, 1, 1},
      // At 2x the same logical room holds the same scale, in blocks twice as large.
      {384, 376, 2, 3},
  };
  for (const auto &c : cases)
    EXPECT_EQ(charset::largestScale({c.width, c.height}, c.ratio, false, 112), c.scale) << c.width << "x" << c.height;
}

// A charset's larger glyphs are drawn at a whole multiple of their own size, or every n-th of
// their pixels where even their own size is larger than the scale: never a blend.
TEST(PixelGrid, LargerGlyphsTakeAWholeMultipleOfTheirOwnSize) {
  struct Case {
    int scale;
    double ratio;
    charset::GlyphSize glyph;
    int cellWidth, cellHeight;
  };
  const std::vector<Case> cases = {
      {3, 1, {16, 16}, 16, 16},                             // 24 device pixels a glyph hold the 16-pixel glyph once
      {4, 1, {16, 16}, 32, 32},                             // twice
      {1, 1, {16, 16}, 16, 16},                             // never smaller than their own size
      {1, 1.25, {32, 32}, 32, 32}, {1, 1, {64, 64}, 8, 8},  // a 1024-pixel charset: every 8th pixel
      {3, 1, {48, 48}, 24, 24},                             // every 2nd
      {12, 1, {16, 16}, 96, 96},                            // six times
      {3, 1.5, {16, 16}, 32, 32},                           // 36 device pixels: twice
      {3, 1.25, {16, 16}, 16, 16}, {3, 1, {64, 32}, 16, 8}, // the longer side decides
      {3, 1, {128, 128}, 16, 16},                           // 2048-pixel charsets: every 8th pixel, a whole divisor
      {3, 1, {8, 8}, 24, 24},
  };
  for (const auto &c : cases) {
    const auto grid = pixelGrid(c.scale, c.ratio, false, c.glyph);
    EXPECT_EQ(grid.cellWidth(), c.cellWidth) << c.scale << " at " << c.ratio << ", glyph " << c.glyph.width;
    EXPECT_EQ(grid.cellHeight(), c.cellHeight) << c.scale << " at " << c.ratio << ", glyph " << c.glyph.width;
    // Whole multiples or whole divisions of the glyph, nothing between.
    const bool multiple = grid.cellWidth() % c.glyph.width == 0 && grid.cellHeight() % c.glyph.height == 0;
    const bool division = c.glyph.width % grid.cellWidth() == 0 && c.glyph.height % grid.cellHeight() == 0;
    EXPECT_TRUE(multiple || division) << c.scale << " at " << c.ratio;
    // The picture and a click follow the cells' size.
    const auto size = charset::glyphsSize(16, 15, grid);
    if (c.ratio == 1) {
      EXPECT_EQ(size.width, 16 * c.cellWidth);
      EXPECT_EQ(size.height, 15 * c.cellHeight);
    }
    const auto last = cellAt((16 * c.cellWidth - 1) / c.ratio, 0, grid);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->column, 15);
  }
}

TEST(NextDrawnScale, StepsToTheNextScaleThatDrawsDifferently) {
  struct Case {
    int scale, step;
    charset::GlyphSize glyph;
    int next; // 0: none
  };
  const std::vector<Case> cases = {
      {3, 1, {8, 8}, 4},    {3, -1, {8, 8}, 2},   {1, -1, {8, 8}, 0},  {12, 1, {8, 8}, 0},   {3, 1, {16, 16}, 4},
      {4, -1, {16, 16}, 3}, {3, -1, {16, 16}, 0}, {4, 1, {16, 16}, 6}, {1, -1, {16, 16}, 0}, {12, 1, {16, 16}, 0},
  };
  for (const auto &c : cases) {
    const auto next = charset::nextDrawnScale(c.scale, c.step, 1, c.glyph);
    EXPECT_EQ(next.value_or(0), c.next) << c.scale << " by " << c.step << ", glyph " << c.glyph.width;
  }
}

} // namespace
