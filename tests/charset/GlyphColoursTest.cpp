// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphColours.h"

#include <gtest/gtest.h>

#include <string>

using charset::Recolour;

namespace {

std::vector<std::uint8_t> codes(const std::string &text) { return {text.begin(), text.end()}; }

// Brown-red (the second colour) as a prefix byte in the expectations would be unreadable: `^x`
// stands for the brown-red x, `*7` for the gold 7.
std::vector<std::uint8_t> marked(const std::string &text) {
  // '^x' becomes x + 128, and '*d' becomes 146 + d, so "*7" gives 153. A '^' or '*' at the very
  // end has nothing after it and is kept as itself.
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size())
      out.push_back(std::uint8_t(text[++i] + 128));
    else if (text[i] == '*' && i + 1 < text.size())
      out.push_back(std::uint8_t(146 + text[++i] - '0'));
    else
      out.push_back(std::uint8_t(text[i]));
  }
  return out;
}

// Each case recolours the marked 'before' text and compares it with the marked 'after' text.
// Glyphs with no counterpart in the target colour, such as gold digits, parentheses and spaces
// under Alternate, are left as they are.
TEST(GlyphColours, EachRecolouringKeepsWhatHasNoCounterpart) {
  struct Case {
    const char *what;
    const char *before;
    Recolour how;
    const char *after;
  };
  const Case cases[] = {
      {"white", "^a^Bc*7", Recolour::White, "aBc*7"},
      {"brown-red", "ab*5", Recolour::BrownRed, "^a^b*5"},
      {"brown-red of brown-red stays", "^a^b", Recolour::BrownRed, "^a^b"},
      {"gold digits from both colours", "a1^2*39", Recolour::GoldDigits, "a*1*2*3*9"},
      {"gold brackets from both colours", "[^]^[]()", Recolour::GoldDigits, "\x90\x91\x90\x91()"},
      {"alternate", "abcd", Recolour::Alternate, "a^bc^d"},
      {"alternate passes over blanks", "ab cd", Recolour::Alternate, "a^b c^d"},
      {"alternate passes over one-colour glyphs", "a*1bc", Recolour::Alternate, "a*1^bc"},
      {"alternate from brown-red", "^a^b^c", Recolour::Alternate, "a^bc"},
      {"toggle", "a^bC", Recolour::Toggle, "^ab^C"},
      {"toggle of a space", " ", Recolour::Toggle, "^ "},
      {"the left arrow has its twin", "\x7F", Recolour::BrownRed, "\xFF"},
      {"nothing", "", Recolour::Toggle, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(charset::recoloured(marked(c.before), c.how), marked(c.after)) << c.what;
}

// Any code that has a counterpart differs from it only in bit 7 (code ^ 128), and each counterpart
// leads back to its code. Each code is counted once, so 2 * 96 means 96 pairs.
TEST(GlyphColours, CounterpartsComeInPairsAndOnlyForTwoColourGlyphs) {
  int pairs = 0;
  for (int code = 0; code < 256; ++code) {
    const auto other = charset::otherColour(std::uint8_t(code));
    if (!other)
      continue;
    EXPECT_EQ(charset::otherColour(*other), code) << code;
    EXPECT_EQ(*other, code ^ 128) << code;
    ++pairs;
  }
  EXPECT_EQ(pairs, 2 * 96);
  // These are one-colour special glyphs, so none of them has a twin.
  for (int special : {11, 28, 131, 132, 139, 141, 144, 146, 155, 157})
    EXPECT_FALSE(charset::otherColour(std::uint8_t(special))) << special;
  // goldForm turns digits and square brackets of either colour into their gold glyph. Other signs,
  // and glyphs that are already gold, give nothing.
  EXPECT_EQ(charset::goldForm('0'), 146);
  EXPECT_EQ(charset::goldForm('9' + 128), 155);
  EXPECT_EQ(charset::goldForm('['), 144);
  EXPECT_EQ(charset::goldForm(']' + 128), 145);
  EXPECT_FALSE(charset::goldForm('a'));
  EXPECT_FALSE(charset::goldForm('('));
  EXPECT_FALSE(charset::goldForm(146));
  EXPECT_FALSE(charset::goldForm(144));
  EXPECT_EQ(codes("x"), marked("x"));
}

} // namespace
