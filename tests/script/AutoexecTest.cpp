// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/Autoexec.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
namespace fs = std::filesystem;
using engine::Family;

namespace {

// Checks that withExecLine appends one exec line and leaves every earlier byte alone. The added
// line takes the file's own line end: LF after LF lines, even when the last line has no end yet. A
// file with no line end to copy, whether empty or a single unended line, gets CR LF.
TEST(Autoexec, AddsOneLineAndKeepsEveryOther) {
  struct Case {
    const char *what;
    std::string before;
    std::string after;
  };
  // The odd-bytes case holds a NUL, so both strings are built with explicit lengths. That keeps
  // the NUL from ending them early: 9 bytes before, and 9 + 16 for "exec mynick.cfg\n" = 25 after.
  const std::vector<Case> cases = {
      {"a new file", "", "exec mynick.cfg\r\n"},
      {"CR LF lines", "bind q quit\r\ncolor 4\r\n", "bind q quit\r\ncolor 4\r\nexec mynick.cfg\r\n"},
      {"LF lines", "bind q quit\ncolor 4\n", "bind q quit\ncolor 4\nexec mynick.cfg\n"},
      {"no line end at the end", "bind q quit\ncolor 4", "bind q quit\ncolor 4\nexec mynick.cfg\n"},
      {"a one-line file without a line end", "color 4", "color 4\r\nexec mynick.cfg\r\n"},
      {"odd bytes kept", std::string("say \xff\x01\0x\n", 9), std::string("say \xff\x01\0x\nexec mynick.cfg\n", 25)},
  };
  // Each failure is labelled with its case's description so the loop's cases can be told apart.
  for (const Case &c : cases)
    EXPECT_EQ(script::withExecLine(c.before, "mynick.cfg", Family::NetQuake), c.after) << c.what;
}

// Each family's console must hand exec the whole name as one argument (the engines themselves
// run these lines in tests/integration).
TEST(Autoexec, TheExecLineGivesEveryFamilyTheWholeName) {
  // Each case gives a script name and the exec line expected for NetQuake, which QuakeWorld
  // shares, and for DarkPlaces.
  struct Case {
    std::string name;
    std::string netQuake;
    std::string darkPlaces;
  };
  // A plain name goes unquoted, and any other name is quoted. For DarkPlaces, "$" and backslash
  // are also doubled inside the quotes, so "$name.cfg" becomes exec "$$name.cfg".
  const std::vector<Case> cases = {
      {"mynick.cfg", "exec mynick.cfg", "exec mynick.cfg"},
      {"my nick.cfg", "exec \"my nick.cfg\"", "exec \"my nick.cfg\""},
      {"a;b.cfg", "exec \"a;b.cfg\"", "exec \"a;b.cfg\""},
      {"a'b(c):d{e}.cfg", "exec \"a'b(c):d{e}.cfg\"", "exec \"a'b(c):d{e}.cfg\""},
      {"$name.cfg", "exec \"$name.cfg\"", "exec \"$$name.cfg\""},
      {"a\\b.cfg", "exec \"a\\b.cfg\"", "exec \"a\\\\b.cfg\""},
      {"//x.cfg", "exec \"//x.cfg\"", "exec \"//x.cfg\""},
      {"n\xC3\xA9 ; x.cfg", "exec \"n\xC3\xA9 ; x.cfg\"", "exec \"n\xC3\xA9 ; x.cfg\""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(script::execCommand(c.name, Family::NetQuake), c.netQuake) << c.name;
    EXPECT_EQ(script::execCommand(c.name, Family::QuakeWorld), c.netQuake) << c.name;
    EXPECT_EQ(script::execCommand(c.name, Family::DarkPlaces), c.darkPlaces) << c.name;
    // This is a round trip over every family: the line withExecLine writes must be recognised by
    // runsScript for the same name. Writer and reader must agree on the quoting.
    for (Family family : engine::kFamilies)
      EXPECT_TRUE(script::runsScript(script::withExecLine("bind q quit\n", c.name, family), c.name, family))
          << c.name << " " << engine::storageKey(family);
  }
}

// For each of these contents, addToAutoexec must fail with the given message and leave the file's
// bytes untouched.
TEST(Autoexec, AFileTheEnginesCannotReadOrThatWouldPassTheLimitIsLeftAsItIs) {
  StartupDir dir;
  const std::string path = dir.file("autoexec.cfg");
  struct Case {
    const char *what;
    std::string bytes;
    std::string message;
  };
  // Without its two mark bytes, UTF-16 text is caught by its NUL bytes instead. The last case is
  // exactly 1 MB: 2 + (1048576 - 3) + 1 = 1048576 bytes. Any added line would then pass the limit.
  const std::vector<Case> cases = {
      {"a NUL byte", std::string("bind q quit\n\0\n", 14),
       "Cannot change autoexec.cfg: it holds a NUL byte, past which the game reads nothing"},
      {"UTF-16",
       std::string("\xFF\xFE"
                   "b\0i\0n\0d\0",
                   10),
       "Cannot change autoexec.cfg: it is UTF-16 text, which the game cannot read"},
      {"UTF-16 without its mark", std::string("b\0i\0n\0d\0", 8),
       "Cannot change autoexec.cfg: it holds a NUL byte, past which the game reads nothing"},
      {"1 MB to the byte", "//" + std::string(1024 * 1024 - 3, 'x') + "\n",
       "Cannot change autoexec.cfg: it would grow past 1 MB"},
  };
  for (const Case &c : cases) {
    writeFile(path, c.bytes);
    // failureOf gives the message the call failed with, which is compared to the expected refusal.
    EXPECT_EQ(failureOf([&] { script::addToAutoexec(path, "mynick.cfg", Family::NetQuake); }), c.message) << c.what;
    EXPECT_EQ(readFile(path), c.bytes) << c.what;
  }
}

// runsScript must treat a line as running the script only where the console would actually run it.
// That holds for any letter case, a quoted name, a command after ";", and blanks or a trailing
// comment. It does not hold for a commented-out line, a longer name, an echoed line or another
// script.
TEST(Autoexec, SeesTheLineWhereverTheConsoleWouldRunIt) {
  struct Case {
    std::string text;
    bool runs;
  };
  const std::vector<Case> cases = {
      {"exec mynick.cfg\r\n", true},     {"color 4; exec mynick.cfg\n", true},
      {"EXEC \"mynick.cfg\"\n", true},   {"  exec mynick.cfg // my name\n", true},
      {"// exec mynick.cfg\n", false},   {"exec mynick.cfg.bak\n", false},
      {"echo exec mynick.cfg\n", false}, {"exec other.cfg\n", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(script::runsScript(c.text, "mynick.cfg", Family::NetQuake), c.runs) << c.text;
}

// A script of the saved one's name where the engine looks first is the one exec runs.
TEST(Autoexec, FindsTheScriptOfTheSameNameThatExecRunsInstead) {
  // The game folder and home folder are siblings inside the test directory; home starts out with
  // nothing in it.
  StartupDir dir;
  const std::string game = dir.file("quake"), home = dir.file("home");
  fs::create_directories(dir.file("quake/id1"));
  writeFile(dir.file("quake/id1/my nick.cfg"), "name x\n");
  // A script of that name in id1 alone is reported as winning for no family.
  for (Family family : {Family::NetQuake, Family::QuakeWorld, Family::DarkPlaces})
    EXPECT_EQ(script::scriptThatWins(game, family, home, "my nick.cfg"), std::nullopt);
  fs::create_directories(dir.file("quake/qw"));
  // A copy in qw wins for QuakeWorld only; NetQuake still reports none.
  writeFile(dir.file("quake/qw/my nick.cfg"), "");
  EXPECT_EQ(script::scriptThatWins(game, Family::QuakeWorld, home, "my nick.cfg"), dir.file("quake/qw/my nick.cfg"));
  EXPECT_EQ(script::scriptThatWins(game, Family::NetQuake, home, "my nick.cfg"), std::nullopt);
  fs::create_directories(dir.file("home/.darkplaces/id1"));
  // DarkPlaces looks first under the home folder's .darkplaces/id1, so the copy there is the one
  // reported.
  writeFile(dir.file("home/.darkplaces/id1/my nick.cfg"), "");
  EXPECT_EQ(script::scriptThatWins(game, Family::DarkPlaces, home, "my nick.cfg"),
            dir.file("home/.darkplaces/id1/my nick.cfg"));
}

// With only quake/id1 present, autoexecPath gives id1's autoexec.cfg for all three families, even
// though that file does not exist yet.
TEST(Autoexec, WritesTheLineOnceIntoTheFamilysFile) {
  StartupDir dir;
  const std::string game = dir.file("quake");
  fs::create_directories(dir.file("quake/id1"));
  const std::string home = dir.file("home");
  EXPECT_EQ(script::autoexecPath(game, Family::NetQuake, home), dir.file("quake/id1/autoexec.cfg"));
  EXPECT_EQ(script::autoexecPath(game, Family::DarkPlaces, home), dir.file("quake/id1/autoexec.cfg"));
  EXPECT_EQ(script::autoexecPath(game, Family::QuakeWorld, home), dir.file("quake/id1/autoexec.cfg"));
  // ezQuake runs the first it finds of ~/.ezquake, qw, ezquake, id1.
  fs::create_directories(dir.file("quake/ezquake"));
  writeFile(dir.file("quake/ezquake/autoexec.cfg"), "color 4\n");
  // QuakeWorld moves to ezquake once that folder holds an autoexec.cfg, then to qw when qw holds
  // one too.
  EXPECT_EQ(script::autoexecPath(game, Family::QuakeWorld, home), dir.file("quake/ezquake/autoexec.cfg"));
  fs::create_directories(dir.file("quake/qw"));
  writeFile(dir.file("quake/qw/autoexec.cfg"), "");
  EXPECT_EQ(script::autoexecPath(game, Family::QuakeWorld, home), dir.file("quake/qw/autoexec.cfg"));
  // The engines' folders below the home folder come before the game's.
  for (const char *folder : {".quakespasm/id1", ".darkplaces/id1", ".ezquake"}) {
    fs::create_directories(dir.file("home/") + folder);
    writeFile(dir.file("home/") + folder + "/autoexec.cfg", "");
  }
  EXPECT_EQ(script::autoexecPath(game, Family::NetQuake, home), dir.file("home/.quakespasm/id1/autoexec.cfg"));
  EXPECT_EQ(script::autoexecPath(game, Family::DarkPlaces, home), dir.file("home/.darkplaces/id1/autoexec.cfg"));
  EXPECT_EQ(script::autoexecPath(game, Family::QuakeWorld, home), dir.file("home/.ezquake/autoexec.cfg"));
  // An empty home folder means no home folders are searched, so the game's id1 file is chosen.
  EXPECT_EQ(script::autoexecPath(game, Family::NetQuake, ""), dir.file("quake/id1/autoexec.cfg"));

  const std::string path = dir.file("quake/id1/autoexec.cfg");
  writeFile(path, "bind q quit\r\n");
  // The first call reports Added. The second finds the line already there, reports AlreadyThere
  // and writes nothing, so the file holds the line once.
  EXPECT_EQ(script::addToAutoexec(path, "mynick.cfg", Family::NetQuake), script::AutoexecChange::Added);
  EXPECT_EQ(script::addToAutoexec(path, "mynick.cfg", Family::NetQuake), script::AutoexecChange::AlreadyThere);
  EXPECT_EQ(readFile(path), "bind q quit\r\nexec mynick.cfg\r\n");
  // With the file removed, addToAutoexec creates it holding only the line, ended with CR LF as for
  // an empty file.
  fs::remove(path);
  EXPECT_EQ(script::addToAutoexec(path, "mynick.cfg", Family::NetQuake), script::AutoexecChange::Added);
  EXPECT_EQ(readFile(path), "exec mynick.cfg\r\n");
}

} // namespace
