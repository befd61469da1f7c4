// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphSearch.h"
#include "charset/GlyphCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> namesFound(const std::u32string &query) {
  std::vector<std::string> names;
  for (std::uint8_t code : charset::findGlyphs(query))
    names.push_back(charset::glyphOf(code).name);
  return names;
}

TEST(GlyphSearch, NamesCodesAndCharactersFindTheirGlyphsBestFirst) {
  using Names = std::vector<std::string>;
  struct Case {
    std::u32string query;
    Names found;
  };
  const Case cases[] = {
      {U"gold 7", {"gold 7"}},
      {U"GOLD 7", {"gold 7"}},
      {U"  gold   7 ", {"gold 7"}},
      {U"led", {"white LED", "green LED", "red LED", "yellow LED", "blue LED"}},
      {U"brown-red q", {"brown-red q", "brown-red Q", "brown-red double quote", "brown-red question mark"}},
      {U"209", {"brown-red Q"}},
      {U"0xD1", {"brown-red Q"}},
      {U"0xd1", {"brown-red Q"}},
      {U"11", {"text cursor block"}},
      {U"[", {"left square bracket", "brown-red left square bracket", "gold left square bracket"}},
      {U"7", {"7", "brown-red 7", "gold 7"}},
      {U"q",
       {"q", "Q", "brown-red q", "brown-red Q", "double quote", "question mark", "brown-red double quote",
        "brown-red question mark"}},
      // Whole words before words that only start so; number words and "digit" as names have them.
      {U"brown p",
       {"brown-red P", "brown-red p", "brown-red percent sign", "brown-red left parenthesis",
        "brown-red right parenthesis", "brown-red plus sign"}},
      {U"digit 4", {"4", "brown-red 4", "gold 4"}},
      {U"gold four", {"gold 4"}},
      {U"Digit Seven", {"7", "brown-red 7", "gold 7"}},
      {U"\u2190", {"left arrow", "brown-red left arrow"}},
      {U"slider", {"slider, left end", "slider, middle", "slider, right end", "slider knob"}},
      {U"gold bracket", {"gold left square bracket", "gold right square bracket"}},
      {U"red", {"red triangle pointing right", "red block", "red LED"}},
      // Nothing, or a code without a glyph of its own on the picture.
      {U"", {}},
      {U"   ", {}},
      {U"xyzzy", {}},
      {U"256", {}},
      {U"0x", {}},
      {U"0x1FF", {}},
      {U"18", {}},
      {std::u32string(300, U'a'), {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(namesFound(c.query), c.found) << std::string(c.query.begin(), c.query.end());
  EXPECT_EQ(charset::findGlyphs(U"bracket").size(), 10u);
  EXPECT_EQ(charset::findGlyphs(U"digit").size(), 30u);
  // A comma alone is no word: it finds the glyphs that look like it, not every name.
  EXPECT_LE(charset::findGlyphs(U",").size(), 3u);
}

} // namespace
