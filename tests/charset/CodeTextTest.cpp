#include "charset/CodeText.h"

#include <gtest/gtest.h>

using charset::CellCode;
using charset::cellOfCode;
using charset::readableCharacter;
using charset::typedCode;

namespace {

TEST(CodeText, EveryCodeOfThePictureLeadsBackToItsCell) {
  int codes = 0;
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 16; ++column)
      if (const auto code = CellCode(column, row)) {
        const auto cell = cellOfCode(*code);
        ASSERT_TRUE(cell) << int(*code);
        EXPECT_EQ(cell->column, column) << int(*code);
        EXPECT_EQ(cell->row, row) << int(*code);
        ++codes;
      }
  EXPECT_EQ(codes, 222);
  for (int missing : {0, 10, 12, 27, 31, 138, 140, 143, 156})
    EXPECT_FALSE(cellOfCode(std::uint8_t(missing))) << missing;
}

TEST(CodeText, TypedCharactersGivePlainOrSecondColourCodes) {
  struct Case {
    char32_t typed;
    bool secondColour;
    int code; // -1: none
  };
  const Case cases[] = {
      {U'H', false, 'H'},  {U'H', true, 'H' + 128}, {U' ', false, 32},      {U' ', true, 160},
      {U'~', false, 126},  {U'~', true, 254},       {U'"', false, 34},      {U'\x7F', false, -1},
      {U'\x1F', true, -1}, {U'\t', false, -1},      {U'\u00E9', false, -1}, {U'\u20AC', true, -1},
  };
  for (const auto &c : cases) {
    const auto code = typedCode(c.typed, c.secondColour);
    if (c.code < 0)
      EXPECT_FALSE(code) << unsigned(c.typed);
    else
      EXPECT_EQ(code, c.code) << unsigned(c.typed) << " " << c.secondColour;
  }
}

TEST(CodeText, EveryGlyphReadsAsOneCharacter) {
  EXPECT_EQ(readableCharacter('H'), U'H');
  EXPECT_EQ(readableCharacter('H' + 128), U'H');
  EXPECT_EQ(readableCharacter(160), U' ');
  EXPECT_EQ(readableCharacter(146), U'0');
  EXPECT_EQ(readableCharacter(155), U'9');
  EXPECT_EQ(readableCharacter(144), U'[');
  EXPECT_EQ(readableCharacter(141), U'\u25B6');
  // Every code the picture can give reads as something other than the replacement character.
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 16; ++column)
      if (const auto code = CellCode(column, row)) {
        EXPECT_NE(readableCharacter(*code), U'\uFFFD') << int(*code);
      }
}

} // namespace
