// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/GameFolder.h"
#include "settings/Settings.h"
#include "support/TestFiles.h"

#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// SetUp makes found and stored folders that hold id1 and an empty folder without id1. It then
// reloads settings so each test reads the fresh directory.
class FoundGame : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char *folder : {"found/id1", "stored/id1", "empty"})
      fs::create_directories(fs::u8path(dir.file(folder)));
    settings::current().reload();
  }
  // dir must stay declared before found and stored: members are initialised in declaration order,
  // and both call dir.file.
  StartupDir dir;
  std::string found = dir.file("found");
  std::string stored = dir.file("stored");
};

// The cases give this order: a stored folder holding id1, then the found game, then the stored
// line as written. The game is usable only when the chosen folder holds id1.
TEST_F(FoundGame, AStoredGameComesFirstThenTheFoundOneThenTheStoredLineAsItStands) {
  struct Case {
    const char *what;
    std::optional<std::string> settings; // tilk.set's content; none: no file
    bool withFound;
    std::optional<std::string> directory; // none: gameDirectory() fails
    bool usable;
  };
  const std::string empty = dir.file("empty");
  const std::vector<Case> cases = {
      {"nothing at all", std::nullopt, false, std::nullopt, false},
      {"only the found game", std::nullopt, true, found, true},
      {"a stored game", stored + "\r\n", true, stored, true},
      {"a stored folder without id1", empty + "\r\n", true, found, true},
      {"a stored folder without id1, nothing found", empty + "\r\n", false, empty, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Removing tilk.set and reloading each round keeps one case's settings from leaking into the
    // next.
    fs::remove(fs::u8path(dir.file("tilk.set")));
    if (c.settings)
      writeFile(dir.file("tilk.set"), *c.settings);
    settings::current().reload();
    settings::GameFolder game;
    if (c.withFound)
      game.useFoundGame(found);
    EXPECT_EQ(game.knownGameDirectory(), c.directory);
    if (c.directory)
      EXPECT_EQ(game.gameDirectory(), *c.directory);
    else
      EXPECT_FALSE(failureOf([&] { game.gameDirectory(); }).empty());
    EXPECT_EQ(game.hasUsableGame(), c.usable);
  }
}

// storeFoundGame writes nothing until a game has been found. A found game belongs only to the
// GameFolder that was told of it. Storing it writes its path with CR LF.
TEST_F(FoundGame, ASaveStoresTheFoundGameOnlyWhereNoUsableOneIsStored) {
  settings::GameFolder game;
  game.storeFoundGame();
  EXPECT_FALSE(exists(dir.file("tilk.set"))) << "nothing found, nothing stored";
  game.useFoundGame(found);
  // Another holder of the game folder knows nothing of this one's found game.
  EXPECT_FALSE(settings::GameFolder().hasUsableGame());
  game.storeFoundGame();
  EXPECT_EQ(readFile(dir.file("tilk.set")), found + "\r\n");
  EXPECT_TRUE(settings::GameFolder().hasUsableGame());

  // A usable stored folder is not overwritten by the found one.
  writeFile(dir.file("tilk.set"), stored + "\r\n");
  settings::current().reload();
  game.storeFoundGame();
  EXPECT_EQ(readFile(dir.file("tilk.set")), stored + "\r\n");

  // A settings file that is not ours stays; the found game then no longer serves.
  const std::string notOurs = std::string("x\0y\r\n", 5);
  writeFile(dir.file("tilk.set"), notOurs);
  settings::current().reload();
  game.storeFoundGame();
  EXPECT_EQ(readFile(dir.file("tilk.set")), notOurs);
  EXPECT_FALSE(game.hasUsableGame());
}

// typedFolder trims surrounding blanks and line ends and drops a matching pair of quotes. It
// expands "~" and "~/" with the given home. Mismatched quotes, "~other", relative paths and a
// trailing slash are kept as they are.
TEST(TypedFolder, TakesOffWhatAPasteBringsAndNothingElse) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/games/quake", "/games/quake"},
      {"  /games/quake\r\n", "/games/quake"},
      {"\"/games/my quake\"", "/games/my quake"},
      {"'/games/quake'", "/games/quake"},
      {"\"/games/quake'", "\"/games/quake'"},
      {"~/quake", "/home/me/quake"},
      {"~", "/home/me"},
      {"~other/quake", "~other/quake"},
      {"quake", "quake"},
      {"/games/quake/", "/games/quake/"},
      {"", ""},
  };
  for (const auto &[typed, folder] : cases)
    EXPECT_EQ(settings::typedFolder(typed, "/home/me"), folder) << typed;
  // With no home known, the tilde stays as typed.
  EXPECT_EQ(settings::typedFolder("~/quake", ""), "~/quake") << "no home known";
}

} // namespace
