// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamescene/GameScene.h"

#include "charset/CellCode.h"

#include <gtest/gtest.h>

namespace {

TEST(GameScene, HasTheNickGlyphsInEveryPlaceAndTheBoxesInTheirPaletteRows) {
  charset::GlyphPixels table;
  // A diagonal in Q and in its brown-red twin, which the chat line draws.
  for (std::uint8_t code : {std::uint8_t('Q'), std::uint8_t('Q' | 0x80)}) {
    const auto cell = charset::cellOfCode(code);
    for (int y = 0; y < 8; ++y)
      table.set(8 * cell->column + y, 8 * cell->row + y, 200);
  }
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

// The glyph codes each place of the scene draws, as each family's engine draws them: the
// scoreboard and the join line as the name stands; the chat line with the brown-red bit set in
// NetQuake and QuakeWorld (gold and brown-red staying as they are), as it stands in DarkPlaces.
TEST(GameScene, EachFamilysViewsDrawTheGlyphCodesItsEngineDraws) {
  nick::NickString nick;
  for (std::uint8_t code : {std::uint8_t('Q'), std::uint8_t(0x92), std::uint8_t(0xC1), std::uint8_t(0x12)})
    nick.append(code);
  const auto codesAt = [](const std::vector<gamescene::SceneItem> &items, int top, int left, std::size_t count) {
    std::string codes;
    for (const auto &item : items)
      if (!item.isBox() && item.y == top && item.x >= left && codes.size() < count)
        codes += char(item.code);
    return codes;
  };
  struct Case {
    engine::Family family;
    int nameLeft;
    std::string chat;
  };
  const std::string asItStands = "Q\x92\xC1\x12: gg";
  const std::string brownRed = "\xD1\x92\xC1\x92\xBA\xA0\xE7\xE7";
  for (const Case &c : {Case{engine::Family::NetQuake, gamescene::kNetQuakeNameLeft, brownRed},
                        Case{engine::Family::QuakeWorld, gamescene::kNameLeft, brownRed},
                        Case{engine::Family::DarkPlaces, gamescene::kNetQuakeNameLeft, asItStands}}) {
    const auto items = gamescene::sceneItems(nick, {2, 11, "team"}, c.family);
    EXPECT_EQ(codesAt(items, gamescene::kRowTop, c.nameLeft, 4), "Q\x92\xC1\x12") << int(c.family);
    EXPECT_EQ(codesAt(items, gamescene::kChatTop, 0, 8), c.chat) << int(c.family);
    EXPECT_EQ(codesAt(items, gamescene::kJoinTop, 0, 6), "Q\x92\xC1\x12 e") << int(c.family);
  }
}

} // namespace
