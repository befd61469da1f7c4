// SPDX-License-Identifier: GPL-3.0-or-later
// Steam's and GOG's folders from the registry, written with Windows' own `reg add` (under Wine on
// Linux, and on a Windows runner). The folders named lead nowhere, so no other test finds a game
// through them while they are there.
#include "platform/GamePlaces.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kUserSteam = "HKCU\\Software\\Valve\\Steam";
const std::string kMachineSteam = "HKLM\\SOFTWARE\\WOW6432Node\\Valve\\Steam";
const std::string kGogQuake = "HKLM\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\1435828198";

int reg(const std::string &arguments) { return std::system(("reg " + arguments + " >NUL 2>NUL").c_str()); }

void setValue(const std::string &key, const std::string &name, const std::string &value) {
  ASSERT_EQ(reg("add \"" + key + "\" /v " + name + " /t REG_SZ /d \"" + value + "\" /f"), 0) << key << " " << value;
}

class RegistryPlaces : public ::testing::Test {
protected:
  ~RegistryPlaces() override {
    for (const std::string &key : {kUserSteam, kMachineSteam, kGogQuake})
      reg("delete \"" + key + "\" /f");
  }
  static bool holds(const std::vector<std::string> &folders, const std::string &folder) {
    return std::find(folders.begin(), folders.end(), folder) != folders.end();
  }
};

TEST_F(RegistryPlaces, SteamAndGogAreLookedForWhereTheRegistrySaysTheyAre) {
  setValue(kUserSteam, "SteamPath", "q:/glyphnick-test/steam");
  setValue(kMachineSteam, "InstallPath", "R:\\glyphnick-test\\Steam");
  setValue(kGogQuake, "path", "S:\\glyphnick-test\\GOG Games\\Quake");
  const platform::GamePlaces places = platform::gamePlaces();
  EXPECT_TRUE(holds(places.steamRoots, "q:\\glyphnick-test\\steam"));
  EXPECT_TRUE(holds(places.steamRoots, "R:\\glyphnick-test\\Steam"));
  EXPECT_TRUE(holds(places.gameFolders, "S:\\glyphnick-test\\GOG Games\\Quake"));
  EXPECT_FALSE(places.unixHome);

  // A value that is no whole path is passed over. (Values too long for any path are left to
  // RegistryFolder's test: no command line holds one.) One test: the keys are the machine's, and
  // two tests at once would change them under each other.
  reg("delete \"" + kUserSteam + "\" /f");
  const std::vector<std::string> without = platform::gamePlaces().steamRoots;
  for (const std::string value : {"", "steam", "C:steam", "\\\\nas"}) {
    SCOPED_TRACE(value);
    setValue(kUserSteam, "SteamPath", value);
    EXPECT_EQ(platform::gamePlaces().steamRoots, without);
  }
}

} // namespace
