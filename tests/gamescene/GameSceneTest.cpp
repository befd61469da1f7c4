// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamescene/GameScene.h"

#include "charset/CellCode.h"

#include <gtest/gtest.h>

namespace {

TEST(GameScene, HasTheNickGlyphsInEveryPlaceAndTheBoxesInTheirPaletteRows) {
  charset::GlyphPixels table;
  const auto cell = charset::cellOfCode('Q');
  for (int y = 0; y < 8; ++y)
    table.set(8 * cell->column + y, 8 * cell->row + y, 200); // a diagonal
  nick::NickString nick;
  nick.append('Q');
  gamescene::ScenePixels pixels;
  gamescene::drawScene(nick, {2, 11, "team"}, engine::Family::QuakeWorld, table, pixels);
  const auto pixel = [&](int x, int y) { return pixels[std::size_t(y * gamescene::kSceneWidth + x)]; };

  for (const auto &[left, top] : {std::pair{gamescene::kNameLeft, gamescene::kRowTop},
                                  {gamescene::kLineLeft, gamescene::kChatTop},
                                  {gamescene::kLineLeft, gamescene::kJoinTop}})
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(pixel(left + x, top + y), x == y ? 200 : 0) << left << "," << top;
  for (int x = 0; x < gamescene::kBoxWidth; ++x) {
    EXPECT_EQ(pixel(gamescene::kBoxLeft + x, gamescene::kRowTop), 2 * 16 + 8);
    EXPECT_EQ(pixel(gamescene::kBoxLeft + x, gamescene::kRowTop + 7), 11 * 16 + 8);
  }
  EXPECT_EQ(gamescene::colourIndex(0), 8);
  EXPECT_EQ(gamescene::colourIndex(13), 216);
  EXPECT_EQ(gamescene::colourIndex(15), 216);
}

} // namespace
