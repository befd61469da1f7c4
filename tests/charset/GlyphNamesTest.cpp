#include "charset/GlyphNames.h"
#include "charset/CellCode.h"
#include "charset/CharsetLayout.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

using charset::glyphDescription;

namespace {

TEST(GlyphNames, SayWhatTheArtShows) {
  const std::vector<std::pair<int, std::string>> cases = {
      {'A', "A"},
      {'q', "q"},
      {'7', "7"},
      {' ', "space"},
      {'"', "double quote"},
      {'\\', "backslash"},
      {127, "left arrow"},
      {128 + 'Q', "brown-red Q"},
      {128 + 'q', "brown-red q"},
      {160, "brown-red space"},
      {128 + '"', "brown-red double quote"},
      {255, "brown-red left arrow"},
      {146, "gold 0"},
      {153, "gold 7"},
      {155, "gold 9"},
      {11, "text cursor block"},
      {28, "small dot"},
      {128, "slider, left end"},
      {129, "slider, middle"},
      {130, "slider, right end"},
      {131, "slider knob"},
      {132, "white LED"},
      {133, "bullet"},
      {135, "red LED"},
      {137, "blue LED"},
      {139, "red block"},
      {141, "red triangle pointing right"},
      {142, "gold diamond"},
      {144, "gold left square bracket"},
      {145, "gold right square bracket"},
      {157, "separator, left end"},
      {159, "separator, right end"},
      // Codes the picture cannot produce still get words.
      {0, "code 0"},
      {138, "code 138"},
  };
  for (const auto &[code, name] : cases)
    EXPECT_EQ(glyphDescription(static_cast<std::uint8_t>(code)), name) << "code " << code;
}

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

TEST(GlyphNames, CodesInDecimalAndHex) {
  EXPECT_EQ(charset::codeLabel(209), "code 209 (0xD1)");
  EXPECT_EQ(charset::codeLabel(11), "code 11 (0x0B)");
  EXPECT_EQ(charset::codeLabel(255), "code 255 (0xFF)");
}

TEST(GlyphNames, OnlyThePlainDoubleQuoteCarriesAWarning) {
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(charset::glyphWarning(static_cast<std::uint8_t>(code)).empty(), code != '"') << "code " << code;
  EXPECT_EQ(charset::glyphWarning('"'), "A nick holding it cannot be saved.");
}

} // namespace
