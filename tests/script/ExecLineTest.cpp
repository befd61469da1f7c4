// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ExecLine.h"
#include "script/Autoexec.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
namespace fs = std::filesystem;
using engine::Family;

namespace {

// Which files count as Glyphnick's name scripts in these cases.
bool ours(const std::string &script) { return script == "old.cfg" || script == "older.cfg" || script == "my nick.cfg"; }

// lastOtherNameScriptLine finds the last line whose whole content is one exec of a script that
// ours accepts, other than the new script. It returns none otherwise.
TEST(ExecLine, ReplacesOnlyALineThatRunsNothingButAnotherOfOurScripts) {
  struct Case {
    const char *what;
    std::string before;
    std::optional<std::string> after; // none: no line to replace
  };
  // withExecLineReplaced rewrites only that line, in plain form, and keeps its line end. For
  // example, "  EXEC \"my nick.cfg\"  \n" becomes "exec new.cfg\n", losing the quotes, case,
  // blanks and any trailing comment.
  const std::vector<Case> cases = {
      {"the only line", "exec old.cfg\r\n", "exec new.cfg\r\n"},
      {"every other byte kept", "bind q quit\r\nexec old.cfg\r\ncolor 4\n\xff\x01\n",
       "bind q quit\r\nexec new.cfg\r\ncolor 4\n\xff\x01\n"},
      {"no line end at the end", "color 4\nexec old.cfg", "color 4\nexec new.cfg"},
      {"quoted, another case, blanks around", "  EXEC \"my nick.cfg\"  \n", "exec new.cfg\n"},
      {"the last of two runs at the end", "exec older.cfg\nexec old.cfg\n", "exec older.cfg\nexec new.cfg\n"},
      {"a comment after it goes with the line", "exec old.cfg // my name\n", "exec new.cfg\n"},
      {"a script not ours", "exec config2.cfg\n", std::nullopt},
      {"more than the exec on the line", "exec old.cfg; bind x y\n", std::nullopt},
      {"commented out", "// exec old.cfg\n", std::nullopt},
      {"echoed", "echo exec old.cfg\n", std::nullopt},
      {"exec with two arguments", "exec old.cfg x\n", std::nullopt},
      {"the new script itself", "exec new.cfg\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case &c : cases) {
    const auto line = script::lastOtherNameScriptLine(c.before, "new.cfg", Family::NetQuake, ours);
    // ASSERT stops the test here if a line is found where none is expected, so *c.after is never
    // read when it holds nothing.
    ASSERT_EQ(line.has_value(), c.after.has_value()) << c.what;
    if (line) {
      EXPECT_EQ(script::withExecLineReplaced(c.before, *line, "new.cfg", Family::NetQuake), *c.after) << c.what;
    }
  }
}

// The replacing line uses the target family's quoting. For DarkPlaces the "$" is doubled, while
// the found line reports the script name as written, "old.cfg".
TEST(ExecLine, TheNewLineIsWrittenForTheFamily) {
  const std::string before = "exec old.cfg\n";
  const auto line = script::lastOtherNameScriptLine(before, "$x.cfg", Family::DarkPlaces, ours);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->script, "old.cfg");
  EXPECT_EQ(script::withExecLineReplaced(before, *line, "$x.cfg", Family::DarkPlaces), "exec \"$$x.cfg\"\n");
}

// A script in id1 that reads as Glyphnick's own is offered for replacing, once; anything else
// that the autoexec runs is never asked about.
TEST(ExecLine, TheAutoexecIsAskedAboutOnlyForOneOfOurScriptsInId1) {
  // Both old.cfg and config2.cfg exist in id1. In the cases, only old.cfg is ever offered to the
  // callback.
  StartupDir dir;
  const std::string game = dir.file("quake");
  fs::create_directories(game + "/id1");
  const std::string path = game + "/id1/autoexec.cfg";
  writeFile(game + "/id1/old.cfg", "name \"old\"\r\n");
  writeFile(game + "/id1/config2.cfg", "name \"old\"\r\nbind x y\r\n");
  struct Case {
    const char *what;
    std::string before;
    bool answer;
    std::vector<std::string> asked;
    std::string after;
    script::AutoexecChange change;
  };
  // Answering yes replaces the old line and reports Replaced. Answering no keeps it and appends
  // the new line, reporting Added. Scripts that are missing or named through a path outside id1
  // are never offered. When the new script already runs, nothing is asked or written.
  const std::vector<Case> cases = {
      {"ours, replaced",
       "bind q quit\r\nexec old.cfg\r\ncolor 4\r\n",
       true,
       {"old.cfg"},
       "bind q quit\r\nexec new.cfg\r\ncolor 4\r\n",
       script::AutoexecChange::Replaced},
      {"ours, kept",
       "exec old.cfg\r\n",
       false,
       {"old.cfg"},
       "exec old.cfg\r\nexec new.cfg\r\n",
       script::AutoexecChange::Added},
      {"someone else's script",
       "exec config2.cfg\r\n",
       true,
       {},
       "exec config2.cfg\r\nexec new.cfg\r\n",
       script::AutoexecChange::Added},
      {"no such file",
       "exec gone.cfg\r\n",
       true,
       {},
       "exec gone.cfg\r\nexec new.cfg\r\n",
       script::AutoexecChange::Added},
      {"outside id1",
       "exec ../id1/old.cfg\r\n",
       true,
       {},
       "exec ../id1/old.cfg\r\nexec new.cfg\r\n",
       script::AutoexecChange::Added},
      {"runs the new one already",
       "exec old.cfg\r\nexec new.cfg\r\n",
       true,
       {},
       "exec old.cfg\r\nexec new.cfg\r\n",
       script::AutoexecChange::AlreadyThere},
  };
  for (const Case &c : cases) {
    writeFile(path, c.before);
    std::vector<std::string> asked;
    // The callback records every script it is asked about and gives the case's answer. The
    // recorded list is compared to the expected one.
    const script::OtherNameScript other{game, [&](const std::string &script) {
                                          asked.push_back(script);
                                          return c.answer;
                                        }};
    EXPECT_EQ(script::addToAutoexec(path, "new.cfg", Family::NetQuake, other), c.change) << c.what;
    EXPECT_EQ(asked, c.asked) << c.what;
    EXPECT_EQ(readFile(path), c.after) << c.what;
  }
}

} // namespace
