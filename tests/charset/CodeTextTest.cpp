// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using charset::CellCode;
using charset::cellOfCode;
using charset::lookAlikeCharacter;
using charset::readableAscii;
using charset::typedCode;

namespace {

// For every code the picture gives, cellOfCode must lead back to the cell it came from. The count
// of 222 agrees with the pickable set in CellCodeTest.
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
  // These codes lie outside the pickable set, so they have no cell.
  for (int missing : {0, 10, 12, 27, 31, 138, 140, 143, 156})
    EXPECT_FALSE(cellOfCode(std::uint8_t(missing))) << missing;
}

// Printable ASCII from 32 to 126 gives its own code, or that code plus 128 when secondColour is
// set. For example, '~' is 126 in the plain colour and 254 in the second. DEL, control characters,
// tab and anything beyond ASCII give nothing in either colour.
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

// A second-colour code looks like its first-colour twin, so 'H' + 128 looks like 'H'. The gold
// digits 146–155 look like '0'–'9'.
TEST(CodeText, EveryGlyphLooksLikeOneCharacter) {
  EXPECT_EQ(lookAlikeCharacter('H'), U'H');
  EXPECT_EQ(lookAlikeCharacter('H' + 128), U'H');
  EXPECT_EQ(lookAlikeCharacter(160), U' ');
  EXPECT_EQ(lookAlikeCharacter(146), U'0');
  EXPECT_EQ(lookAlikeCharacter(155), U'9');
  EXPECT_EQ(lookAlikeCharacter(144), U'[');
  EXPECT_EQ(lookAlikeCharacter(141), U'\u25B6');
  // Every code the picture can give looks like something other than the replacement character.
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 16; ++column)
      if (const auto code = CellCode(column, row)) {
        // U+FFFD would mean the code has no look-alike character.
        EXPECT_NE(lookAlikeCharacter(*code), U'\uFFFD') << int(*code);
      }
}

// The engines' plain-ASCII reading of the font: DarkPlaces' table, and ezQuake's where DarkPlaces
// prints a control character.
TEST(CodeText, EveryGlyphReadsAsTheEnginesPrintItInAscii) {
  // Each group lists its codes in order, and readableAscii of those codes, joined together, must
  // spell the readable string. The group name shows which table row failed.
  const struct {
    const char *group;
    std::vector<int> codes;
    std::string readable;
  } cases[] = {
      {"letters, signs and space", {'H', 'z', '\\', '"', ' ', '~'}, "Hz\\\" ~"},
      {"brown-red letters, signs and space", {'H' + 128, 'z' + 128, 220, 162, 160, 254}, "Hz\\\" ~"},
      {"plain and brown-red digits", {'0', '7', '0' + 128, '7' + 128}, "0707"},
      {"gold digits in both halves", {18, 27, 146, 150, 155}, "09049"},
      {"gold brackets", {16, 17, 144, 145}, "[][]"},
      {"slider and separator pieces", {128, 129, 130, 157, 158, 159, 29, 30, 31}, "<=><=><=>"},
      {"LEDs and blocks", {132, 134, 135, 136, 137, 131, 139, 11}, "########"},
      {"dots and the diamond", {28, 133, 142, 156, 5, 14}, "......"},
      {"arrows and triangles", {127, 255, 141, 13}, "<<>>"},
      {"codes DarkPlaces prints as control characters", {0, 9, 10, 12, 138, 140}, "._    "},
  };
  for (const auto &c : cases) {
    std::string readable;
    for (int code : c.codes)
      readable += readableAscii(std::uint8_t(code));
    EXPECT_EQ(readable, c.readable) << c.group;
  }
}

// The check covers all 256 codes, pickable or not.
TEST(CodeText, EveryCodeReadsAsPrintableAscii) {
  for (int code = 0; code < 256; ++code) {
    // The cast to unsigned char lets a byte above 127 be compared by its real value, so it fails
    // the upper bound.
    const auto readable = static_cast<unsigned char>(readableAscii(std::uint8_t(code)));
    EXPECT_GE(readable, 32) << code;
    EXPECT_LE(readable, 126) << code;
  }
}

} // namespace
