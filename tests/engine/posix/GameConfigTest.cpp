// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameConfig.h"
#include "support/TestFiles.h"

#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Which config "From the game's config" opens: the one the family's engine wrote last.
TEST(GameConfig, TheConfigWrittenLast) {
  // Checks which config file gameConfigPath picks for each engine family, given a game folder and
  // a home folder. Each case builds a fresh test folder. It writes the game's config an hour old
  // and, when the case asks, puts the home config at its family's path: two hours old, new, or as
  // a folder. For DarkPlaces and NetQuake the file written later wins. For QuakeWorld any home
  // file wins whatever its age, and a folder in place of a config never counts.
  enum class Home { None, Older, Newer, Folder };
  struct Case {
    const char *what;
    engine::Family family;
    bool inGame;
    Home inHome;
    std::string expected; // below the test folder
  };
  const std::vector<Case> cases = {
      {"neither: the game's, to name what is missing", engine::Family::DarkPlaces, false, Home::None,
       "game/id1/config.cfg"},
      {"only the game's", engine::Family::DarkPlaces, true, Home::None, "game/id1/config.cfg"},
      {"only DarkPlaces' own", engine::Family::DarkPlaces, false, Home::Older, "home/.darkplaces/id1/config.cfg"},
      {"DarkPlaces' own written last", engine::Family::DarkPlaces, true, Home::Newer,
       "home/.darkplaces/id1/config.cfg"},
      {"the game's written last", engine::Family::DarkPlaces, true, Home::Older, "game/id1/config.cfg"},
      {"a folder in the home is no config", engine::Family::DarkPlaces, true, Home::Folder, "game/id1/config.cfg"},
      {"Quakespasm's own written last", engine::Family::NetQuake, true, Home::Newer, "home/.quakespasm/id1/config.cfg"},
      {"ezQuake without a config in the home folder", engine::Family::QuakeWorld, true, Home::None,
       "game/ezquake/configs/config.cfg"},
      // cfg_use_home 1 saved it there; ezQuake starts from it even after a later save elsewhere.
      {"ezQuake's own in the home folder, though older", engine::Family::QuakeWorld, true, Home::Older,
       "home/.ezquake/config.cfg"},
      {"ezQuake: a folder in the home is no config", engine::Family::QuakeWorld, true, Home::Folder,
       "game/ezquake/configs/config.cfg"},
  };
  // Taken once so that every case dates its files from the same instant. Home Older is 2 hours
  // back, the game's file 1 hour and home Newer 0, so the game's file always falls between the two
  // home ages.
  const auto now = fs::file_time_type::clock::now();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir dir;
    const std::string game = dir.file("game"), home = dir.file("home");
    const bool ezQuake = c.family == engine::Family::QuakeWorld;
    // NetQuake looks in Quakespasm's folder and DarkPlaces in its own; for QuakeWorld both paths
    // are replaced by ezQuake's below.
    const std::string own = c.family == engine::Family::NetQuake ? ".quakespasm/id1" : ".darkplaces/id1";
    const std::string homeConfig = home + "/" + (ezQuake ? ".ezquake" : own) + "/config.cfg";
    const std::string gameConfig = game + (ezQuake ? "/ezquake/configs" : "/id1") + "/config.cfg";
    // Both parent folders are made in every case, so only the presence of the files themselves
    // varies.
    fs::create_directories(fs::path(gameConfig).parent_path());
    fs::create_directories(fs::path(homeConfig).parent_path());
    if (c.inGame) {
      writeFile(gameConfig, "name a\n");
      fs::last_write_time(gameConfig, now - std::chrono::hours(1));
    }
    if (c.inHome == Home::Folder)
      fs::create_directories(homeConfig);
    else if (c.inHome != Home::None) {
      writeFile(homeConfig, "name b\n");
      fs::last_write_time(homeConfig, now - std::chrono::hours(c.inHome == Home::Newer ? 0 : 2));
    }
    // Expected paths are relative to the test folder, so dir.file turns them into the full path
    // that gameConfigPath returns.
    EXPECT_EQ(engine::gameConfigPath(c.family, game, home), dir.file(c.expected));
  }
}

} // namespace
