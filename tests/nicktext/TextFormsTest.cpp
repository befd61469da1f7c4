// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/TextForms.h"
#include "charset/CellCode.h"
#include "charset/CodeText.h"
#include "engine/NameRules.h"
#include "nicktext/PastedText.h"

#include <gtest/gtest.h>
#include <random>

using nicktext::Form;
using nicktext::PastedForm;

namespace {

// Each int becomes one code of the nick, in order.
nick::NickString nickOf(const std::vector<int> &codes) {
  nick::NickString nick;
  for (int code : codes)
    nick.append(std::uint8_t(code));
  return nick;
}

std::vector<std::uint8_t> codesOf(const nick::NickString &nick) {
  const std::string bytes = nick.bytes();
  return {bytes.begin(), bytes.end()};
}

// Every run of 15 codes, in a fixed random order, so each code meets many neighbours.
std::vector<nick::NickString> everyCodeInNicks() {
  // Codes 0 to 255, each once, before shuffling.
  std::vector<int> codes(256);
  for (int i = 0; i < 256; ++i)
    codes[std::size_t(i)] = i;
  std::vector<nick::NickString> nicks;
  // A fixed seed, so every run builds the same nicks.
  std::mt19937 random(20);
  for (int round = 0; round < 8; ++round) {
    std::shuffle(codes.begin(), codes.end(), random);
    // 256 codes in runs of fifteen give 17 full nicks and a last nick of one code: 18 nicks a
    // round, 144 over the eight rounds.
    for (std::size_t at = 0; at < codes.size(); at += 15)
      nicks.push_back(
          nickOf(std::vector<int>(codes.begin() + long(at), codes.begin() + long(std::min(at + 15, codes.size())))));
  }
  return nicks;
}

// Printable ASCII, 32 to 126, stands as itself; every other code is shown as U+E000 plus the code,
// so 146 becomes U+E092.
TEST(QuakeUnicode, KeepsPrintableAsciiAndPutsEveryOtherCodeInThePrivateUseBlock) {
  const struct {
    int code;
    char32_t shown;
  } cases[] = {{' ', U' '},      {'A', U'A'},      {'~', U'~'},      {'$', U'$'},      {'"', U'"'},
               {0, U'\uE000'},   {11, U'\uE00B'},  {31, U'\uE01F'},  {127, U'\uE07F'}, {128, U'\uE080'},
               {146, U'\uE092'}, {160, U'\uE0A0'}, {193, U'\uE0C1'}, {255, U'\uE0FF'}};
  for (const auto &c : cases)
    EXPECT_EQ(nicktext::quakeUnicode(std::uint8_t(c.code)), c.shown) << c.code;
}

// Copying and pasting back must give each code exactly, with nothing left unmapped.
TEST(QuakeUnicode, EveryNickComesBackExactlyFromItsCopy) {
  for (const nick::NickString &nick : everyCodeInNicks()) {
    const auto pasted = nicktext::readPasted(nicktext::textOf(nick, Form::QuakeUnicode));
    EXPECT_EQ(pasted.codes, codesOf(nick));
    EXPECT_EQ(pasted.unmapped, 0);
  }
}

// '$' and '^' are escaped as "$$" and "$^". A '^' before a character stands for that character
// plus 128 (193 is 'A' + 128, so "^A"). Codes with no escape of their own take "$x" and two hex
// digits, as 146 becomes "$x92".
TEST(EzQuakeCodes, WritesTheConsolesOwnCodes) {
  const struct {
    int code;
    const char *typed;
  } cases[] = {{'A', "A"},  {'$', "$$"},   {'^', "$^"},   {18, "$0"},    {27, "$9"},    {16, "$["},  {17, "$]"},
               {134, "$G"}, {135, "$R"},   {136, "$Y"},   {137, "$B"},   {128, "$("},   {131, "$a"}, {156, "$."},
               {139, "$b"}, {141, "$c"},   {29, "$<"},    {28, "$,"},    {193, "^A"},   {228, "^d"}, {164, "^$"},
               {222, "^^"}, {160, "$xA0"}, {146, "$x92"}, {127, "$x7F"}, {255, "$xFF"}, {11, "$x0B"}};
  for (const auto &c : cases)
    EXPECT_EQ(nicktext::ezQuakeCode(std::uint8_t(c.code)), c.typed) << c.code;
}

TEST(EzQuakeCodes, TheConsoleReadsEveryCopyBackAsTheNick) {
  for (const nick::NickString &nick : everyCodeInNicks()) {
    if (nick.bytes().find('\0') != std::string::npos)
      continue; // $x00 is a blank to ezQuake: the one code it cannot be given
    std::string typed;
    for (char32_t c : nicktext::textOf(nick, Form::EzQuakeCodes)) {
      // ASSERT ends the test at the first character outside ASCII.
      ASSERT_LT(c, 128u) << "the console takes ASCII";
      typed += char(c);
    }
    // The engine's own name parsing of the typed text must give the nick's bytes back.
    EXPECT_EQ(engine::nameFromArgument(engine::Family::QuakeWorld, typed), nick.bytes()) << typed;
    // The same text pasted must also be read back as ezQuake codes.
    EXPECT_EQ(nicktext::readPasted(nicktext::textOf(nick, Form::EzQuakeCodes)).codes, codesOf(nick)) << typed;
  }
}

// Readable maps every code, high ones included, onto a plain ASCII character.
TEST(Readable, ShowsEachGlyphAsTheEnginesReadItInAscii) {
  const nick::NickString nick = nickOf({'Q', 'Q' + 128, 146, 155, 135, 144, 'z' + 128, 129, 141});
  EXPECT_EQ(nicktext::textOf(nick, Form::Readable), U"QQ09#[z=>");
  // For places that show nothing but ASCII: not one character of any code's copy lies beyond it.
  for (const nick::NickString &codes : everyCodeInNicks())
    for (char32_t c : nicktext::textOf(codes, Form::Readable)) {
      // Every character, from every code, lies in printable ASCII, 32 to 126.
      EXPECT_GE(c, 32u) << codes.bytes();
      EXPECT_LE(c, 126u) << codes.bytes();
    }
}

// readPasted detects which form the text is in. In plain text, tabs and line breaks are dropped
// and spaces kept. A character with no code becomes kUnmappedCode and is counted.
TEST(Pasting, NamesTheFormItReadAndCountsWhatHasNoCode) {
  const struct {
    std::u32string text;
    PastedForm form;
    std::vector<std::uint8_t> codes;
    int unmapped;
  } cases[] = {
      {U"Abc", PastedForm::PlainText, {'A', 'b', 'c'}, 0},
      {U"a b", PastedForm::PlainText, {'a', ' ', 'b'}, 0},
      {U"\r\nAb\n", PastedForm::PlainText, {'A', 'b'}, 0},
      {U"\t Ab \r\n", PastedForm::PlainText, {' ', 'A', 'b', ' '}, 0},
      {U"$R^A$x92", PastedForm::EzQuakeCodes, {135, 193, 146}, 0},
      {U"\uE0C1b\uE087", PastedForm::QuakeUnicode, {193, 'b', 135}, 0},
      {U"\uE0C1\u00E9", PastedForm::QuakeUnicode, {193, nicktext::kUnmappedCode}, 1},
      {U"caf\u00E9 \u4E2D",
       PastedForm::PlainText,
       {'c', 'a', 'f', nicktext::kUnmappedCode, ' ', nicktext::kUnmappedCode},
       2},
      {U"", PastedForm::PlainText, {}, 0},
  };
  for (const auto &c : cases) {
    const auto pasted = nicktext::readPasted(c.text);
    EXPECT_EQ(pasted.form, c.form) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(pasted.codes, c.codes);
    EXPECT_EQ(pasted.unmapped, c.unmapped);
  }
}

// The trailing line break goes, but the spaces at either end of the copied nick stay part of it.
TEST(Pasting, SpacesAroundACopiedNickComeBackWithIt) {
  for (const auto &codes : std::vector<std::vector<int>>{{' ', 'a', ' '}, {' ', ' '}, {' ', 'Q' + 128, ' '}})
    for (Form form : {Form::QuakeUnicode, Form::EzQuakeCodes}) {
      const nick::NickString nick = nickOf(codes);
      // As a copied line comes from a chat or a page: with its line break.
      EXPECT_EQ(nicktext::readPasted(nicktext::textOf(nick, form) + U"\r\n").codes, codesOf(nick))
          << int(form) << " " << nick.bytes();
    }
}

TEST(Pasting, LookAlikesComeBackAsAGlyphThatLooksTheSame) {
  for (char32_t standIn : {U'\u2588', U'\u25CF', U'\u2190', U'\u2022'}) {
    const auto pasted = nicktext::readPasted(std::u32string(1, standIn));
    ASSERT_EQ(pasted.codes.size(), 1u);
    EXPECT_EQ(pasted.unmapped, 0);
    EXPECT_TRUE(charset::cellOfCode(pasted.codes[0]));
    EXPECT_EQ(charset::lookAlikeCharacter(pasted.codes[0]), standIn);
  }
}

} // namespace
