// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConsoleText.h"
#include "engine/NameRules.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Family;

namespace {

std::optional<std::string> nameIn(Family family, const std::string &text) {
  const auto argument = engine::lastNameArgument(family, text);
  if (!argument)
    return std::nullopt;
  return engine::nameFromArgument(family, *argument);
}

// A config as players keep them: the names inside bind and alias run only when used, the one
// after a comment never.
const std::string kConfig = "// my settings\r\n"
                            "bind k \"name FromBind; say hi\"\r\n"
                            "alias nick2 \"name FromAlias\" // later\r\n"
                            "name  \"First\" ; sensitivity 7;name Second // ; name Commented\r\n"
                            "echo \"name Echoed\"\r\n"
                            "bind MOUSE1 +attack\r\n";

TEST(ConsoleText, TheLastNameCommandWinsAndQuotedOrCommentedNamesDoNot) {
  // NetQuake cuts the line at `;` before it looks for the comment: the name after it runs.
  EXPECT_EQ(nameIn(Family::NetQuake, kConfig), "Commented");
  EXPECT_EQ(nameIn(Family::QuakeWorld, kConfig), "Second");
  EXPECT_EQ(nameIn(Family::DarkPlaces, kConfig), "Second");
}

TEST(ConsoleText, SplitsCommandsAtSemicolonsAndLineEndsOutsideQuotes) {
  const auto commands = engine::consoleCommands(Family::NetQuake, kConfig);
  std::vector<std::string> verbs;
  for (const auto &command : commands)
    verbs.push_back(command.args.at(0));
  EXPECT_EQ(verbs, (std::vector<std::string>{"bind", "alias", "name", "sensitivity", "name", "name", "echo", "bind"}));
  EXPECT_EQ(commands[0].args, (std::vector<std::string>{"bind", "k", "name FromBind; say hi"}));
}

// Where each engine's comments start and what they swallow, read from its sources and checked
// against the real Quakespasm and DarkPlaces servers in the integration tests
// (docs/engines.md: each family's command buffer and tokenizer).
TEST(ConsoleText, CommentsAndSeparatorsFollowEachEngine) {
  struct Case {
    std::string text;
    std::optional<std::string> netQuake, quakeWorld, darkPlaces;
  };
  const std::vector<Case> cases = {
      // A comment starts only at the start of a word.
      {"name a//b\n", "a//b", "a//b", "a//b"},
      // NetQuake cuts at `;` first; the others let the comment run to the line end.
      {"// x; name y\n", "y", std::nullopt, std::nullopt},
      {"name a //b; name c\n", "c", "a", "a"},
      {"name \"a\"//b\n", "a", "a", "a"},
      // After `;` a new command starts, and a comment may start with it.
      {"name q;//x\n", "q", "q", "q"},
      // Quakespasm skips /* */ comments; for the others they are words.
      {"name /*c*/ z\n", "z", "/*c*/ z", "/*c*/ z"},
      // Quakespasm makes a token of a leading colon or bracket; the others do not.
      {"name :b\n", ":b", ":b", ":b"},
      {"name {ab}\n", "{ab}", "{ab}", "{ab}"},
      {"name a{b\n", "a{b", "a{b", "a{b"},
      // Several arguments: the rest as it stands, but ezQuake joins them with single spaces.
      {"name a  b\t\n", "a  b\t", "a b", "a  b\t"},
      // Bytes below the space other than tab and line ends are blanks for Quakespasm alone.
      {"name \x01x\n", "x", "\x01x", "\x01x"},
      // \" outside quotes still opens a quote for the command buffers: the `;` stays inside.
      {"name a\\\"b; name d\n", "a\\\"b; name d", "a\\\"b; name d", "a\\\"b; name d"},
      // A quote left open ends with the command.
      {"name \"ab\nname c\n", "c", "c", "c"},
      {"name \"a b\n", "a b", "a b", "a b"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(nameIn(Family::NetQuake, c.text), c.netQuake) << c.text;
    EXPECT_EQ(nameIn(Family::QuakeWorld, c.text), c.quakeWorld) << c.text;
    EXPECT_EQ(nameIn(Family::DarkPlaces, c.text), c.darkPlaces) << c.text;
  }
}

TEST(ConsoleText, OverlongTokensEndTheCommandWhereTheEngineDoes) {
  const std::string longWord(1100, 'w');
  // Quakespasm drops a token over 1023 bytes and everything after it.
  EXPECT_EQ(nameIn(Family::NetQuake, "name " + longWord + "\n"), std::nullopt);
  // DarkPlaces cuts a long word to 1023 bytes.
  EXPECT_EQ(nameIn(Family::DarkPlaces, "name " + longWord + "\n"), longWord.substr(0, 1023));
}

// A config of a megabyte (what Open reads at most) made of nothing but separators, quotes or
// comments, with a name at its end.
TEST(ConsoleText, AMegabyteOfSeparatorsStillEndsWithTheLastName) {
  const std::size_t size = 1024 * 1024 - 16;
  const std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>> cases = {
      {std::string(size, ';'), {"x", "x", "x"}},
      {std::string(size, '\n'), {"x", "x", "x"}},
      // ezQuake keeps the first 1023 bytes of a line, counted before it drops the CRs: nothing.
      {std::string(size, '\r'), {"x", std::nullopt, "x"}},
      // An even number of quotes: NetQuake and ezQuake split the last line as usual; DarkPlaces
      // reads the quotes as escaped and empty words.
      {std::string(size, '"') + "\n", {"x", "x", "x"}},
      // A line of comments: the name after it on the next line still runs.
      {std::string(size, '/') + "\n", {"x", "x", "x"}},
  };
  for (const auto &[filler, names] : cases) {
    const std::string text = filler + "name x\n";
    for (std::size_t f = 0; f < engine::kFamilies.size(); ++f)
      EXPECT_EQ(nameIn(engine::kFamilies[f], text), names[f]) << filler.substr(0, 1) << " " << f;
  }
}

TEST(ConsoleText, EveryNameSettingCommandCounts) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"name A\nNAME B\n", "B"},
      {"name A\n_cl_name \"B C\"\n", "B C"},
      {"name A\nsetinfo name \"B\"\n", "B"},
      {"seta _cl_name \"B\"\n", "B"},
      {"set name B\n", "B"},
      {"setinfo team red\nname\nsay name X\nbind n \"name Y\"\n", std::nullopt},
      {"", std::nullopt},
      // More than one argument: the name is the rest of the command, as `name John Smith`.
      // NetQuake hands the rest over as it stands, CR and trailing blanks included.
      {"name John  Smith \r\n", "John  Smith \r"},
      // The file ends at the first NUL byte, as the engine's buffer does.
      {std::string("name A\nname B\0name C\n", 21), "B"},
  };
  for (const auto &[text, name] : cases)
    EXPECT_EQ(nameIn(Family::NetQuake, text), name) << text;
}

TEST(ConsoleText, EachFamilyUndoesItsOwnEscapes) {
  const std::vector<std::tuple<Family, std::string, std::optional<std::string>>> cases = {
      // DarkPlaces: \" and \\ inside quotes, $$ anywhere, ^^ shown as ^.
      {Family::DarkPlaces, "name \"a\\\\b\\\"c$$d^^e\\x\"", "a\\b\"c$d^e\\x"},
      {Family::NetQuake, "name \"a\\\\b$$d^^e\"", "a\\\\b$$d^^e"},
      {Family::QuakeWorld, "name \"a\\\\b$$d$^e\"", "a\\\\b$d^e"},
      // An escaped quote keeps DarkPlaces inside the alias; NetQuake leaves the quotes there.
      {Family::DarkPlaces, "name Good\nalias x \"say \\\"hi; name Evil\\\"\"\n", "Good"},
      {Family::NetQuake, "name Good\nalias x \"say \\\"hi; name Evil\\\"\"\n", "Evil\\\"\""},
      // A CR inside quotes: kept by NetQuake, dropped by ezQuake, the end of the command for
      // DarkPlaces.
      {Family::NetQuake, "name \"ab\rcd\"\n", "ab\rcd"},
      {Family::QuakeWorld, "name \"ab\rcd\"\n", "abcd"},
      {Family::DarkPlaces, "name \"ab\rcd\"\n", "ab"},
      // Outside quotes NetQuake reads a high byte as a blank.
      {Family::NetQuake, "name \xC1\xC2", std::nullopt},
      {Family::DarkPlaces, "name \xC1\xC2", "\xC1\xC2"},
      // FTE passes over a byte order mark at the start.
      {Family::QuakeWorld, "\xEF\xBB\xBFname A", "A"},
  };
  for (const auto &[family, text, name] : cases)
    EXPECT_EQ(nameIn(family, text), name) << int(family) << " " << text;
}

} // namespace
