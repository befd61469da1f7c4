// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/EngineSearch.h"
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
using engine::Family;
using launch::FoundEngine;
using launch::Place;

namespace launch {
// Failures name the engines, not their bytes.
void PrintTo(const FoundEngine &engine, std::ostream *out) {
  *out << engine.name << " at " << engine.program << " (place " << int(engine.place) << ")";
}
} // namespace launch

namespace {

namespace fs = std::filesystem;

// A program file as this system starts one: leave to run, and .exe on Windows when `suffixed`.
std::string makeProgram(const std::string &folder, const std::string &name, bool suffixed = true) {
  fs::create_directories(fs::u8path(folder));
  const std::string path = platform::joinPath(folder, name + (suffixed ? platform::programSuffix() : ""));
  writeFile(path, "program");
  fs::permissions(fs::u8path(path), fs::perms::owner_exec, fs::perm_options::add);
  return path;
}

class EngineSearch : public ::testing::Test {
protected:
  std::string folder(const std::string &name) {
    const std::string path = dir.file(name);
    fs::create_directories(fs::u8path(path));
    return path;
  }
  StartupDir dir;
};

// A PATH entry such as "." or "bin" names a different folder wherever Glyphnick stands.
TEST_F(EngineSearch, RelativePathFoldersAreSkipped) {
  StartupDir here;
  makeProgram(here.file("bin"), "quakespasm");
  launch::SearchPlaces places;
  places.pathFolders = {"bin", ".", folder("games")};
  EXPECT_TRUE(launch::findEngines(places, Family::NetQuake).empty());
  const std::string absolute = makeProgram(places.pathFolders[2], "quakespasm");
  EXPECT_EQ(launch::findEngines(places, Family::NetQuake),
            (std::vector<FoundEngine>{{"quakespasm", Place::Path, absolute}}));
}

TEST_F(EngineSearch, FindsTheFamilysProgramsInEveryPlaceInOrder) {
  launch::SearchPlaces places;
  places.pathFolders = {folder("bin"), folder("games")};
  places.gameFolder = folder("quake");
  places.steamQuakeFolders = {folder("steam/steamapps/common/Quake")};
  const std::string first = makeProgram(places.pathFolders[0], "ironwail");
  const std::string hidden = makeProgram(places.pathFolders[1], "ironwail");
  const std::string second = makeProgram(places.pathFolders[1], "quakespasm");
  makeProgram(places.pathFolders[1], "ezquake");
  // Beside the game and in Steam's folder the names may be spelt in any case.
  const std::string beside = makeProgram(places.gameFolder, "vkQuake");
  const std::string steam = makeProgram(platform::joinPath(places.steamQuakeFolders[0], "rerelease"), "IronWail");

  // On PATH the first of a name hides the others, as in a shell.
  const std::vector<FoundEngine> expected = {{"quakespasm", Place::Path, second},
                                             {"ironwail", Place::Path, first},
                                             {"vkquake", Place::GameFolder, beside},
                                             {"ironwail", Place::Steam, steam}};
  EXPECT_EQ(launch::findEngines(places, Family::NetQuake), expected);
  (void)hidden;
  const auto quakeWorld = launch::findEngines(places, Family::QuakeWorld);
  ASSERT_EQ(quakeWorld.size(), 1u);
  EXPECT_EQ(quakeWorld[0].name, "ezquake");
  EXPECT_TRUE(launch::findEngines(places, Family::DarkPlaces).empty());
}

// Each family's engines by the names their releases ship under, in the letter case of their
// Windows zips.
TEST_F(EngineSearch, TheEnginesReleaseNamesAreFoundInAnyCase) {
  struct Case {
    Family family;
    const char *program;
  } cases[] = {
      {Family::QuakeWorld, "fteqw64"},        {Family::QuakeWorld, "FTEGLQW64"},  {Family::QuakeWorld, "fteqw"},
      {Family::QuakeWorld, "fteglqw"},        {Family::QuakeWorld, "ezQuake"},    {Family::NetQuake, "Quakespasm"},
      {Family::NetQuake, "quakespasm-sdl2"},  {Family::NetQuake, "ironwail"},     {Family::NetQuake, "vkQuake"},
      {Family::DarkPlaces, "darkplaces-sdl"}, {Family::DarkPlaces, "DarkPlaces"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    launch::SearchPlaces places;
    places.gameFolder = folder(std::string("game-") + c.program);
    const std::string program = makeProgram(places.gameFolder, c.program);
    const auto found = launch::findEngines(places, c.family);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].program, program);
  }
}

TEST_F(EngineSearch, WhatCannotBeStartedIsNotFound) {
  launch::SearchPlaces places;
  places.pathFolders = {folder("bin"), folder("bin")};
  places.gameFolder = folder("quake");
  // A folder by the name, and a Windows program on Linux or a bare name on Windows.
  fs::create_directories(
      fs::u8path(platform::joinPath(places.pathFolders[0], "quakespasm" + platform::programSuffix())));
  makeProgram(places.gameFolder, platform::programSuffix().empty() ? "ironwail.exe" : "ironwail", false);
  EXPECT_TRUE(launch::findEngines(places, Family::NetQuake).empty());
  // One folder listed twice gives its program once.
  makeProgram(places.pathFolders[0], "vkquake");
  EXPECT_EQ(launch::findEngines(places, Family::NetQuake).size(), 1u);
}

TEST_F(EngineSearch, FlatpakAppsWhoseIdEndsInAnEnginesName) {
  launch::SearchPlaces places;
  places.flatpakInstallations = {folder("user-flatpak"), folder("system-flatpak")};
  for (const char *id : {"io.github.Novum.vkQuake", "org.example.notquake", "-x.quakespasm"})
    folder("user-flatpak/app/" + std::string(id) + "/current");
  // Removed: the folder stays, without what `current` points to.
  folder("system-flatpak/app/io.github.sezero.quakespasm");
  EXPECT_TRUE(launch::findEngines(places, Family::NetQuake).empty()) << "flatpak itself is not installed";

  places.flatpakProgram = makeProgram(folder("bin"), "flatpak");
  const std::vector<FoundEngine> expected = {{"io.github.Novum.vkQuake", Place::Flatpak, "io.github.Novum.vkQuake"}};
  EXPECT_EQ(launch::findEngines(places, Family::NetQuake), expected);
  EXPECT_EQ(launch::describe(expected[0]), "io.github.Novum.vkQuake (Flatpak)");
}

TEST_F(EngineSearch, ThePlacesLookedInAreNamed) {
  launch::SearchPlaces places;
  places.pathFolders = {"/usr/bin", "/usr/games"};
  places.gameFolder = "/home/me/quake";
  places.steamQuakeFolders = {"/home/me/.steam/steam/steamapps/common/Quake"};
  places.flatpakInstallations = {"/var/lib/flatpak"};
  EXPECT_EQ(launch::placesLooked(places), "PATH: /usr/bin, /usr/games\n"
                                          "beside the game: /home/me/quake\n"
                                          "Steam: /home/me/.steam/steam/steamapps/common/Quake\n"
                                          "Flatpak: not installed");
  places.flatpakProgram = "/usr/bin/flatpak";
  EXPECT_NE(launch::placesLooked(places).find("\nFlatpak apps: /var/lib/flatpak"), std::string::npos);
}

} // namespace
