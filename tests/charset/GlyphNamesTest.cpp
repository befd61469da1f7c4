// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphNames.h"
#include "charset/CellCode.h"
#include "charset/CharsetLayout.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

using charset::glyphDescription;

namespace {

// Each pair is a code and the name expected for it.
TEST(GlyphNames, SayWhatTheArtShows) {
  // Letters and digits name themselves; signs and special glyphs are named after their art.
  const std::vector<std::pair<int, std::string>> cases = {
      {'A', "A"},
      {'7', "7"},
      {' ', "space"},
      {'"', "double quote"},
      {127, "left arrow"},
      {11, "text cursor block"},
      {131, "slider knob"},
      {135, "red LED"},
      {141, "red triangle pointing right"},
      {159, "separator, right end"},
  };
  for (const auto &[code, name] : cases)
    EXPECT_EQ(glyphDescription(static_cast<std::uint8_t>(code)), name) << "code " << code;
}

// Each code from 160 to 255 is named "brown-red " followed by the name of the code 128 below it.
// Codes 146 + d are named "gold d".
TEST(GlyphNames, SecondColourAndGoldDigitsTakeTheirNamesFromTheFirstColour) {
  for (int code = 32; code < 128; ++code)
    EXPECT_EQ(glyphDescription(static_cast<std::uint8_t>(code + 128)),
              "brown-red " + glyphDescription(static_cast<std::uint8_t>(code)))
        << "code " << code;
  for (int digit = 0; digit < 10; ++digit)
    EXPECT_EQ(glyphDescription(static_cast<std::uint8_t>(146 + digit)), "gold " + std::to_string(digit));
}

// Every code that cellOfCode cannot place falls back to "code N".
TEST(GlyphNames, CodesThePictureCannotProduceAreNamedByNumber) {
  for (int code = 0; code < 256; ++code)
    if (!charset::cellOfCode(static_cast<std::uint8_t>(code))) {
      EXPECT_EQ(glyphDescription(static_cast<std::uint8_t>(code)), "code " + std::to_string(code));
    }
}

// The map keeps the first code found for each name. emplace returns false when the name is already
// taken, and `at` then points to the earlier code. A name starting with "code " means the glyph
// fell back to its number.
TEST(GlyphNames, EveryGlyphOnThePictureHasANameOfItsOwn) {
  std::map<std::string, int> codeOf;
  for (int row = 0; row < charset::kRows; ++row)
    for (int column = 0; column < charset::kColumns; ++column)
      if (const auto code = charset::CellCode(column, row)) {
        const std::string name = glyphDescription(*code);
        EXPECT_NE(name.rfind("code ", 0), 0u) << "code " << int(*code) << " unnamed";
        const auto [at, fresh] = codeOf.emplace(name, *code);
        EXPECT_TRUE(fresh) << "\"" << name << "\" names " << at->second << " and " << int(*code);
      }
}

// The decimal code comes first, then two uppercase hex digits with a leading zero, so 11 gives
// 0x0B.
TEST(GlyphNames, CodesInDecimalAndHex) {
  EXPECT_EQ(charset::codeLabel(209), "code 209 (0xD1)");
  EXPECT_EQ(charset::codeLabel(11), "code 11 (0x0B)");
  EXPECT_EQ(charset::codeLabel(255), "code 255 (0xFF)");
}

} // namespace
