// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/SaveNick.h"

#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// One press of Ok, in a game folder of its own: what the status line would say and what lands
// in id1. The game folder is asked for only once the names pass.
TEST(SaveNick, RefusesBeforeAskingForTheGameAndWritesOnlyAPassingSave) {
  // The refusal text is empty when the save should succeed. In that case the written field holds
  // the exact bytes expected in the script.
  struct Case {
    const char *what;
    std::string fileName;
    engine::Family family;
    std::optional<settings::PlayerLook> look;
    std::string refusal; // empty: saved
    std::string written; // the script's bytes when saved
  };
  const std::vector<Case> cases = {
      {"a folder in the name", "cfg/a.cfg", engine::Family::NetQuake, std::nullopt, "File name only: no folders", ""},
      {"an option", "-a.cfg", engine::Family::NetQuake, std::nullopt, "File name cannot start with - or +", ""},
      {"a team QuakeWorld cannot carry", "a.cfg", engine::Family::QuakeWorld, settings::PlayerLook{1, 2, "a\\b"},
       "Backslash in team, cannot save for QuakeWorld", ""},
      {"a team too long for QuakeWorld", "a.cfg", engine::Family::QuakeWorld,
       settings::PlayerLook{1, 2, std::string(40, '$')}, "Team too long, cannot save for QuakeWorld", ""},
      {"the nick alone", "a.cfg", engine::Family::NetQuake, std::nullopt, "", "name \"ABC\"\r\n"},
      {"with the look", "a.cfg", engine::Family::NetQuake, settings::PlayerLook{1, 2, "red"}, "",
       "name \"ABC\"\r\ncolor 1 2\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh game folder with an empty id1, so no case finds a.cfg left by an
    // earlier one.
    StartupDir game;
    std::filesystem::create_directories(game.file("id1"));
    int asked = 0;
    // The request's first member supplies the game folder on demand. Counting its calls shows that
    // every refusal is decided before the folder is ever asked for.
    const script::SaveRequest request{[&] {
                                        ++asked;
                                        return game.path();
                                      },
                                      nickOf("ABC"), c.fileName, c.family, c.look};
    // Every replace question is answered no, yet the passing cases still save, since a.cfg does
    // not exist in their fresh folders.
    const auto saved = script::saveNick(request, [](const script::ReplaceQuestion &) { return false; });
    EXPECT_EQ(saved.refusal.value_or(""), c.refusal);
    EXPECT_EQ(asked, c.refusal.empty() ? 1 : 0);
    EXPECT_EQ(saved.path.has_value(), c.refusal.empty());
    if (!saved.path)
      continue;
    EXPECT_EQ(readFile(*saved.path), c.written);
    EXPECT_EQ(saved.status, "Nick saved at a.cfg");
    // The detail gives the full path, a line break, and the console command that runs the script.
    EXPECT_EQ(saved.detail, *saved.path + "\nIn the game's console type: exec a.cfg");
  }
}

// Declining the replace over an existing a.cfg is neither a refusal nor a save. Nothing is written
// and the status stays empty.
TEST(SaveNick, ADeclinedReplaceWritesNothingAndSaysNothing) {
  StartupDir game;
  std::filesystem::create_directories(game.file("id1"));
  writeFile(game.file("id1/a.cfg"), "bind q quit\r\n");
  const script::SaveRequest request{[&] { return game.path(); }, nickOf("ABC"), "a.cfg", engine::Family::NetQuake,
                                    std::nullopt};
  const auto saved = script::saveNick(request, [](const script::ReplaceQuestion &) { return false; });
  EXPECT_FALSE(saved.refusal);
  EXPECT_FALSE(saved.path);
  EXPECT_EQ(saved.status, "");
  EXPECT_EQ(readFile(game.file("id1/a.cfg")), "bind q quit\r\n");
}

// The status line names a server's rename after the save.
TEST(SaveNick, AServerWarningFollowsTheSavedNote) {
  StartupDir game;
  std::filesystem::create_directories(game.file("id1"));
  const script::SaveRequest request{[&] { return game.path(); }, nickOf("a$b"), "a.cfg", engine::Family::QuakeWorld,
                                    std::nullopt};
  // Here the replace answer is yes, and only the start of the status is checked: rfind at position
  // 0 returns 0 only for a prefix.
  const auto saved = script::saveNick(request, [](const script::ReplaceQuestion &) { return true; });
  ASSERT_TRUE(saved.path);
  EXPECT_EQ(saved.status.english().rfind("Nick saved at a.cfg. mvdsv servers rename it", 0), 0u) << saved.status;
}

} // namespace
