// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NameRules.h"
#include "charset/CellCode.h"
#include "charset/FunKeys.h"
#include "engine/ConsoleText.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using engine::Family;

namespace {

// Holds one round trip: the nick's bytes and the text quotedName must write between the quotes of
// a name command for that family.
struct SaveCase {
  Family family;
  std::string nick;
  std::string quoted;
};

// Each family's rule from docs/engines.md: QuakeWorld clients read $$ and $^ as fun chars for $ and
// ^; DarkPlaces reads \\ in quotes, $$ anywhere and shows ^^ as ^; NetQuake keeps every byte.
const std::vector<SaveCase> kSaveCases = {
    {Family::NetQuake, "ABC", "ABC"},
    {Family::NetQuake, "$name^1\\x", "$name^1\\x"},
    {Family::NetQuake, "\xC1\x8B\x0B\x1C;#", "\xC1\x8B\x0B\x1C;#"},
    {Family::QuakeWorld, "ABC", "ABC"},
    {Family::QuakeWorld, "a$b", "a$$b"},
    {Family::QuakeWorld, "^1x^", "$^1x$^"},
    {Family::QuakeWorld, "$$G$x41", "$$$$G$$x41"},
    {Family::QuakeWorld, "\xC1\xDC\x1C;#", "\xC1\xDC\x1C;#"},
    {Family::DarkPlaces, "ABC", "ABC"},
    {Family::DarkPlaces, "a\\b", "a\\\\b"},
    {Family::DarkPlaces, "$_cl_name", "$$_cl_name"},
    {Family::DarkPlaces, "^1^x0F0^", "^^1^^x0F0^^"},
    {Family::DarkPlaces, "\\\\$^", "\\\\\\\\$$^^"},
    {Family::DarkPlaces, "\xC1\xDC\x0B\x1C;", "\xC1\xDC\x0B\x1C;"},
};

TEST(NameRules, EachFamilyWritesTheNickSoThatItReadsItBack) {
  for (const auto &c : kSaveCases) {
    // quotedName and nickOfQuoted must be exact inverses on each case before the console path
    // below is tried.
    EXPECT_EQ(engine::quotedName(c.family, c.nick), c.quoted) << c.nick;
    EXPECT_EQ(engine::nickOfQuoted(c.family, c.quoted), c.nick) << c.nick;
    // The written text, put in a name command with a CRLF ending, must come back as the same nick
    // through the console reader and the family's unescaping. For example, QuakeWorld writes a$b
    // as a$$b and reads a$$b back as a$b.
    const auto argument = engine::lastNameArgument(c.family, "name \"" + c.quoted + "\"\r\n");
    ASSERT_TRUE(argument) << c.nick;
    EXPECT_EQ(engine::nameFromArgument(c.family, *argument), c.nick) << c.nick;
  }
}

// A message means the nick cannot be saved for that family, and nullopt means it can. NetQuake
// takes a backslash and code 11 but not a double quote or code 0. QuakeWorld refuses a backslash,
// code 11, &r and &c followed by three hex digits; &cxyz is not such markup and passes.
TEST(NameRules, BytesAFamilyCannotCarryAreRefusedByName) {
  const std::vector<std::tuple<Family, std::string, std::optional<std::string>>> cases = {
      {Family::NetQuake, "A\"B", "Double quote in nick, cannot save"},
      {Family::NetQuake, "A\\B\x0B", std::nullopt},
      {Family::NetQuake, std::string("A\0B", 3), "Code 0 in nick, cannot save for NetQuake"},
      {Family::QuakeWorld, "A\"B", "Double quote in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "A\\B", "Backslash in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "A\x0B", "Code 11 in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "x&ry", "\"&r\" in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "&c0F0x", "\"&c0F0\" in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "&cxyz&\x1C$;#\xDC", std::nullopt},
      {Family::DarkPlaces, "A\"B", "Double quote in nick, cannot save for DarkPlaces"},
      {Family::DarkPlaces, "\\$^\x0B\x1C&r", std::nullopt},
  };
  for (const auto &[family, nick, message] : cases)
    EXPECT_EQ(engine::refusal(family, nick), message) << nick;
}

// Each code the charset can show must warn only when it is in its family's set. Codes with no cell
// are skipped, since they cannot be picked.
TEST(NameRules, AGlyphWarnsOfExactlyWhatItsFamilyRefuses) {
  // The pickable glyphs each family refuses on their own; the tooltip warns of these and no other.
  const std::pair<Family, std::set<int>> cases[] = {
      {Family::NetQuake, {'"'}},
      {Family::QuakeWorld, {'"', '\\', 11}},
      {Family::DarkPlaces, {'"'}},
  };
  for (const auto &[family, refused] : cases)
    for (int code = 0; code < 256; ++code) {
      if (!charset::cellOfCode(static_cast<std::uint8_t>(code)))
        continue;
      const std::string warning = engine::glyphWarning(family, static_cast<std::uint8_t>(code)).english();
      EXPECT_EQ(!warning.empty(), refused.count(code) == 1) << engine::storageKey(family) << " code " << code;
    }
  // This checks the wording of the warning for one refused glyph.
  EXPECT_EQ(engine::glyphWarning(Family::QuakeWorld, '\\'), "A nick holding it cannot be saved for QuakeWorld.");
}

// serverWarning returns nullopt when servers keep the nick. Several warnings are joined by a
// semicolon, with code 255 first. mvdsv drops code 255 before its other checks, so & then code 255
// then c counts as &c, and two codes 255 leave nothing, which is refused for code 255.
TEST(NameRules, ServerRenamesAreWarningsNamingTheBytes) {
  const std::vector<std::tuple<Family, std::string, std::optional<std::string>>> cases = {
      {Family::QuakeWorld, "plain\xC1", std::nullopt},
      {Family::QuakeWorld, "a#b$c", "mvdsv servers rename it \"unnamed\" for $ #"},
      {Family::QuakeWorld, "a;\xDC", "mvdsv servers rename it \"unnamed\" for ; code 220"},
      {Family::NetQuake, "a\\b", "vkQuake servers rename it \"unnamed\" for \\"},
      {Family::QuakeWorld, " a\xA0", "mvdsv servers cut the blanks at its ends"},
      {Family::QuakeWorld,
       "a b\xA0"
       "c",
       std::nullopt},
      // mvdsv deletes code 255 wherever it stands, and refuses to connect a name with &c or &r.
      {Family::QuakeWorld,
       "a\xFF"
       "b\xFF",
       "mvdsv servers delete code 255 from it"},
      {Family::QuakeWorld, " a\xFF", "mvdsv servers delete code 255 from it; mvdsv servers cut the blanks at its ends"},
      {Family::QuakeWorld, "&cxyz", "mvdsv servers refuse to connect it for &c"},
      {Family::QuakeWorld, "ab&c", "mvdsv servers refuse to connect it for &c"},
      {Family::QuakeWorld, "#&c1\xFF", "mvdsv servers refuse to connect it for &c"},
      {Family::QuakeWorld, "&C&x&", std::nullopt},
      // mvdsv deletes code 255 before it looks: what is left decides.
      {Family::QuakeWorld,
       "&\xFF"
       "c",
       "mvdsv servers refuse to connect it for &c"},
      {Family::QuakeWorld, "\xFF\xFF", "mvdsv servers refuse to connect it for code 255"},
      {Family::QuakeWorld, "\xFF a\xFF",
       "mvdsv servers delete code 255 from it; mvdsv servers cut the blanks at its ends"},
      {Family::NetQuake, "a\xFF&c", std::nullopt},
      {Family::DarkPlaces, "a\xFF&c", std::nullopt},
      {Family::NetQuake, "$#;", std::nullopt},
      {Family::NetQuake, " a ", std::nullopt},
      {Family::DarkPlaces, "\\$#;\xDC", std::nullopt},
  };
  for (const auto &[family, nick, message] : cases)
    EXPECT_EQ(engine::serverWarning(family, nick), message) << nick;
}

// The limit is checked on the written text, not on the nick. NetQuake keeps 15 bytes but not 16,
// while a 64-byte text is too long for QuakeWorld and a 128-byte one is too long for DarkPlaces.
TEST(NameRules, TheKeptLengthIsCheckedAgainstTheSavedText) {
  EXPECT_TRUE(engine::keepsWholeText(Family::NetQuake, std::string(15, 'x')));
  EXPECT_FALSE(engine::keepsWholeText(Family::NetQuake, std::string(16, 'x')));
  // Fifteen dollars are thirty bytes written, still well within what QuakeWorld keeps.
  EXPECT_TRUE(engine::keepsWholeText(Family::QuakeWorld, engine::quotedName(Family::QuakeWorld, std::string(15, '$'))));
  EXPECT_FALSE(engine::keepsWholeText(Family::QuakeWorld, std::string(64, 'x')));
  EXPECT_FALSE(engine::keepsWholeText(Family::DarkPlaces, std::string(128, 'x')));
}

// nameFromArgument turns what the name command receives into the stored nick. NetQuake keeps every
// byte. QuakeWorld turns $ and ^ sequences into single codes but leaves an unknown one such as $z
// as it stands. DarkPlaces drops colour codes like ^1 and ^xF00 and shows ^^ as ^.
TEST(NameRules, NameCommandsRewriteAsTheirFamilyDoes) {
  const std::vector<std::tuple<Family, std::string, std::string>> cases = {
      {Family::NetQuake, "$G^1\\", "$G^1\\"},       {Family::QuakeWorld, "$G$R$Y$B$W", "\x86\x87\x88\x89\x84"},
      {Family::QuakeWorld, "$x41$x00$(", "A \x80"}, {Family::QuakeWorld, "$0$9$.$z$", "\x12\x1B\x9C$z$"},
      {Family::QuakeWorld, "^a^ ^", "\xE1^ ^"},     {Family::DarkPlaces, "^1Red^7 ^^x^xF00!^", "Red ^x!^"},
  };
  for (const auto &[family, argument, name] : cases)
    EXPECT_EQ(engine::nameFromArgument(family, argument), name) << argument;
}

// ezQuake's one set of special glyphs, met twice: the console's Ctrl keys (charset::funKeys) and
// the name command's fun chars ($ + a character). Each key's glyph is also a fun char, written
// with the key's own character in one letter case or the other ($b for Ctrl+B, $B for Ctrl+b).
TEST(NameRules, EveryCtrlKeyOfEzQuakeIsAFunCharOfTheSameGlyph) {
  const auto &funChars = engine::rulesFor(Family::QuakeWorld).funChars;
  for (const charset::FunKey &key : charset::funKeys()) {
    SCOPED_TRACE(std::string(1, char(key.typed)));
    // A key matches a fun char that gives its ezQuake code and is written as a dollar and the
    // key's character, ignoring letter case.
    const auto fun = std::find_if(funChars.begin(), funChars.end(), [&](const engine::FunChar &f) {
      return f.byte == key.ezQuakeCode && f.typed.size() == 2 && f.typed[0] == '$' &&
             std::tolower(f.typed[1]) == std::tolower(int(key.typed));
    });
    EXPECT_NE(fun, funChars.end()) << "no fun char gives code " << int(key.ezQuakeCode);
  }
}

} // namespace
