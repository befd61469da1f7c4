// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/FunKeys.h"
#include "charset/CellCode.h"
#include "charset/GlyphCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each key as ezQuake's console types it, and the glyph of the picture that Glyphnick puts in.
TEST(FunKeys, CtrlKeysTypeEzQuakesGlyphsAsThePictureHoldsThem) {
  struct Case {
    char32_t typed;
    const char *glyph; // null: the key types nothing
  };
  const Case cases[] = {
      {U'1', "gold 1"},
      {U'5', "gold 5"},
      {U'9', "gold 9"},
      {U'[', "gold left square bracket"},
      {U']', "gold right square bracket"},
      {U'g', "green LED"},
      {U'r', "red LED"},
      {U'y', "yellow LED"},
      {U'w', "white LED"},
      {U'(', "slider, left end"},
      {U')', "slider, right end"},
      {U'<', "separator, left end"},
      {U'>', "separator, right end"},
      {U',', "small dot"},
      {U'.', "small dot"}, // ezQuake's 156, the same dot as 28
      {U'C', "red triangle pointing right"},
      // Glyphnick's own commands keep these: the menus show them with the command.
      {U'0', nullptr},
      {U'=', nullptr},
      {U'-', nullptr},
      {U'a', nullptr},
      {U'b', nullptr},
      {U'B', nullptr},
      // Keys ezQuake gives no glyph.
      {U'c', nullptr},
      {U'x', nullptr},
      {U'G', nullptr},
      {U' ', nullptr},
  };
  for (const Case &c : cases) {
    const auto code = charset::keyCode(c.typed, true, false, false);
    if (!c.glyph) {
      EXPECT_FALSE(code) << char(c.typed);
      continue;
    }
    ASSERT_TRUE(code) << char(c.typed);
    EXPECT_STREQ(charset::glyphOf(*code).name, c.glyph) << char(c.typed);
    EXPECT_TRUE(charset::cellOfCode(*code)) << char(c.typed);
  }
}

TEST(FunKeys, EveryKeyOfTheTableTypesAGlyphOfThePictureOrNamesItsCommand) {
  for (const charset::FunKey &key : charset::funKeys()) {
    const auto code = charset::keyCode(key.typed, true, false, false);
    EXPECT_EQ(code.has_value(), key.keptFor == nullptr) << char(key.typed);
    if (code) {
      EXPECT_TRUE(charset::cellOfCode(*code)) << char(key.typed);
    }
    // Brown-red typing, as ezQuake's red-character mode, gives the same glyphs.
    EXPECT_EQ(charset::keyCode(key.typed, true, false, true), code) << char(key.typed);
  }
}

TEST(FunKeys, AltTypesTheBrownRedGlyphAndPlainKeysTheTypingColour) {
  struct Case {
    char32_t typed;
    bool ctrl, alt, brownRed;
    int code; // -1: none
  };
  const Case cases[] = {
      {U'q', false, false, false, 'q'},      {U'q', false, false, true, 'q' + 128},
      {U'q', false, true, false, 'q' + 128}, {U'Q', false, true, true, 'Q' + 128},
      {U'5', false, true, false, '5' + 128}, {U' ', false, true, false, 160},
      {U'\t', false, true, false, -1},       {U'@', true, true, false, '@'}, // AltGr on Windows
      {U'[', true, true, true, '[' + 128},
  };
  for (const Case &c : cases) {
    const auto code = charset::keyCode(c.typed, c.ctrl, c.alt, c.brownRed);
    if (c.code < 0)
      EXPECT_FALSE(code) << char(c.typed);
    else
      EXPECT_EQ(code, c.code) << char(c.typed) << c.ctrl << c.alt << c.brownRed;
  }
}

TEST(FunKeys, TwinCodesComeToTheHalfThePictureShows) {
  const std::pair<int, int> cases[] = {{16, 144}, {17, 145},  {18, 146},  {27, 155}, {28, 28}, {29, 157},  {31, 159},
                                       {156, 28}, {146, 146}, {134, 134}, {65, 65},  {0, 0},   {138, 138}, {143, 143}};
  for (const auto &[code, shown] : cases)
    EXPECT_EQ(charset::pictureCode(std::uint8_t(code)), shown) << code;
}

// The tooltip's line: the key that types a glyph, or the command that keeps ezQuake's key.
TEST(FunKeys, TheHintNamesTheKeyOrTheCommandThatKeepsIt) {
  EXPECT_EQ(charset::funKeyHint(151), "Ctrl+5 types it, as in ezQuake");
  EXPECT_EQ(charset::funKeyHint(141), "Ctrl+Shift+C types it, as in ezQuake");
  EXPECT_EQ(charset::funKeyHint(146), "ezQuake's Ctrl+0; here Ctrl+0 is Actual Size");
  EXPECT_EQ(charset::funKeyHint(158), "ezQuake's Ctrl+-; here Ctrl+- is Zoom Out");
  EXPECT_EQ(charset::funKeyHint(137), "ezQuake's Ctrl+B; here Ctrl+B is Brown-red typing");
  EXPECT_FALSE(charset::funKeyHint('A'));
}

} // namespace
