// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameConfig.h"
#include "support/TestFiles.h"

#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Which config "From the game's config" opens: the one the family's engine wrote last.
TEST(GameConfig, TheConfigWrittenLast) {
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
      {"ezQuake keeps its config in the game folder", engine::Family::QuakeWorld, false, Home::Newer,
       "game/ezquake/configs/config.cfg"},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir dir;
    const std::string game = dir.file("game"), home = dir.file("home");
    const std::string own = c.family == engine::Family::NetQuake ? ".quakespasm" : ".darkplaces";
    const std::string homeConfig = home + "/" + own + "/id1/config.cfg";
    fs::create_directories(game + "/id1");
    fs::create_directories(home + "/" + own + "/id1");
    if (c.inGame) {
      writeFile(game + "/id1/config.cfg", "name a\n");
      fs::last_write_time(game + "/id1/config.cfg", now - std::chrono::hours(1));
    }
    if (c.inHome == Home::Folder)
      fs::create_directories(homeConfig);
    else if (c.inHome != Home::None) {
      writeFile(homeConfig, "name b\n");
      fs::last_write_time(homeConfig, now - std::chrono::hours(c.inHome == Home::Newer ? 0 : 2));
    }
    EXPECT_EQ(engine::gameConfigPath(c.family, game, home), dir.file(c.expected));
  }
}

} // namespace
