// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefind/Installations.h"
#include "gamefind/CaseFolder.h"
#include "gamefind/SteamLibraries.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A throw-away home with the game put where one kind of installation keeps it.
class FakeHome {
public:
  // Tests gamefind's search for Quake installations. One check is that every known place is found
  // when it is the only one. Others check that folders lacking id1/pak0.pak are passed over, that
  // one installation reached through a link is listed once by its real path and in search order,
  // and that Windows surroundings skip Linux places. It also tests case-insensitive id1 lookup and
  // the reading of Steam's libraryfolders.vdf, with its limits on count, path length, file kind
  // and size. FakeHome gives each case a fresh temporary home and Surroundings pointing into it;
  // Kind pairs a label with an installer that returns the folder to expect.
  FakeHome() : home(dir.file("home")) { fs::create_directories(home); }

  // Built in member order: the home, its .local/share, an empty third member, and the one system
  // folder the packaged-game case installs into.
  gamefind::Surroundings places() const { return {home, home + "/.local/share", {}, {dir.file("system/quake")}}; }
  // The game itself: id1 with pak0.pak, spelt as given.
  static std::string installGame(const std::string &folder, const std::string &id1 = "id1",
                                 const std::string &pak = "pak0.pak") {
    fs::create_directories(folder + "/" + id1);
    // Only the four-byte pak magic is written; the tests expect the file's presence under that
    // spelling to be enough.
    writeFile(folder + "/" + id1 + "/" + pak, "PACK");
    return folder;
  }

  // dir is declared before home, so it already exists when the constructor's home(dir.file(...))
  // runs.
  StartupDir dir;
  std::string home;
};

// One kind of installation, with a label shown by SCOPED_TRACE when it fails.
struct Kind {
  const char *what;
  // Installs the game and returns the folder that must be found.
  std::function<std::string(FakeHome &)> install;
};

TEST(FindingTheGame, FindsEachKindOfInstallation) {
  const std::vector<Kind> kinds = {
      {"Steam through ~/.steam/steam",
       [](FakeHome &h) { return h.installGame(h.home + "/.steam/steam/steamapps/common/Quake"); }},
      {"Steam in ~/.local/share/Steam",
       [](FakeHome &h) { return h.installGame(h.home + "/.local/share/Steam/steamapps/common/Quake"); }},
      {"Steam's original upper-case files",
       [](FakeHome &h) {
         return h.installGame(h.home + "/.local/share/Steam/steamapps/common/Quake", "ID1", "PAK0.PAK");
       }},
      {"a Steam library listed in libraryfolders.vdf",
       [](FakeHome &h) {
         const std::string library = h.dir.file("games/SteamLibrary");
         fs::create_directories(h.home + "/.local/share/Steam/steamapps");
         // Steam's own folder is library 0 and the other folder library 1; only the second holds
         // the game, so it alone must be found.
         writeFile(h.home + "/.local/share/Steam/steamapps/libraryfolders.vdf",
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + h.home +
                       "/.local/share/Steam\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library +
                       "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2310\"\t\t\"612245213\"\n\t\t}\n\t}\n}\n");
         return h.installGame(library + "/steamapps/common/Quake");
       }},
      {"GOG through Heroic", [](FakeHome &h) { return h.installGame(h.home + "/Games/Heroic/Quake"); }},
      {"GOG Games", [](FakeHome &h) { return h.installGame(h.home + "/GOG Games/Quake"); }},
      {"the packaged game", [](FakeHome &h) { return h.installGame(h.dir.file("system/quake")); }},
      {"Quakespasm's folder", [](FakeHome &h) { return h.installGame(h.home + "/.quakespasm"); }},
      {"Ironwail's folder", [](FakeHome &h) { return h.installGame(h.home + "/.ironwail"); }},
      {"vkQuake's folder", [](FakeHome &h) { return h.installGame(h.home + "/.vkquake"); }},
      {"DarkPlaces' folder", [](FakeHome &h) { return h.installGame(h.home + "/.darkplaces"); }},
      {"ezQuake's folder", [](FakeHome &h) { return h.installGame(h.home + "/.ezquake"); }},
      {"~/quake", [](FakeHome &h) { return h.installGame(h.home + "/quake"); }},
      {"a Flatpak engine's data",
       [](FakeHome &h) { return h.installGame(h.home + "/.var/app/io.github.sezero.quakespasm/.quakespasm"); }},
      {"Flatpak Steam",
       [](FakeHome &h) {
         return h.installGame(h.home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Quake");
       }},
  };
  for (const Kind &kind : kinds) {
    SCOPED_TRACE(kind.what);
    FakeHome home;
    // Before installing, the same home must give nothing, so a find afterwards comes from this
    // kind alone.
    EXPECT_TRUE(gamefind::findInstallations(home.places()).empty()) << "an empty home";
    const std::string folder = kind.install(home);
    // Exactly the one folder, spelt as the installer returned it.
    EXPECT_EQ(gamefind::findInstallations(home.places()), std::vector<std::string>{folder});
  }
}

TEST(FindingTheGame, TakesOnlyFoldersThatHoldTheGame) {
  FakeHome home;
  // An engine's folder with only its config, and a Steam folder without the paks.
  fs::create_directories(home.home + "/.quakespasm/id1");
  writeFile(home.home + "/.quakespasm/id1/config.cfg", "name player\n");
  // Here pak0.pak is a folder, not a file, so this Steam folder does not count either.
  fs::create_directories(home.home + "/.steam/steam/steamapps/common/Quake/id1/pak0.pak");
  EXPECT_TRUE(gamefind::findInstallations(home.places()).empty());
}

TEST(FindingTheGame, NamesOneInstallationOnceAndKeepsTheOrder) {
  FakeHome home;
  const std::string steam = home.installGame(home.home + "/.local/share/Steam/steamapps/common/Quake");
  fs::create_directories(home.home + "/.steam");
  // ~/.steam/steam becomes a link to ~/.local/share/Steam, so the Steam game can be reached by two
  // paths.
  fs::create_directory_symlink(home.home + "/.local/share/Steam", home.home + "/.steam/steam");
  const std::string own = home.installGame(home.home + "/quake");
  const auto found = gamefind::findInstallations(home.places());
  // Two, not three: the Steam game reached twice counts once.
  ASSERT_EQ(found.size(), 2u);
  // Named where it really is, not by the link it was first reached through.
  EXPECT_EQ(found[0], fs::canonical(steam).string());
  // Steam's game comes before ~/quake, the order the places are searched in.
  EXPECT_EQ(found[1], fs::canonical(own).string());
}

// On Windows the home's Linux places are not looked in, nor listed among Steam's folders; a Steam
// folder from the registry that is a file, or lists libraries in a broken file, finds nothing.
TEST(FindingTheGame, AWindowsHomeHasNoLinuxPlaces) {
  FakeHome home;
  home.installGame(home.home + "/.steam/steam/steamapps/common/Quake");
  home.installGame(home.home + "/.quakespasm");
  home.installGame(home.home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Quake");
  const std::string own = home.installGame(home.home + "/quake");
  // One Steam root is a file; the other holds a libraryfolders.vdf of 100 open braces and an
  // unterminated path.
  writeFile(home.dir.file("steam.exe"), "MZ");
  fs::create_directories(home.dir.file("Steam/steamapps"));
  writeFile(home.dir.file("Steam/steamapps/libraryfolders.vdf"), std::string(100, '{') + "\"path\" \"");
  gamefind::Surroundings places = home.places();
  places.unixHome = false;
  places.steamRoots = {home.dir.file("steam.exe"), home.dir.file("Steam")};
  // Of the four installations, only ~/quake is found once the home is not a Unix one.
  EXPECT_EQ(gamefind::findInstallations(places), std::vector<std::string>{own});
  // No Steam folder listed may lie under ~/.steam.
  for (const std::string &folder : gamefind::steamQuakeFolders(places))
    EXPECT_EQ(folder.find("/.steam"), std::string::npos) << folder;
}

TEST(FindingTheGame, FindsId1InAnySpelling) {
  StartupDir dir;
  fs::create_directories(dir.file("game/Id1"));
  EXPECT_TRUE(gamefind::holdsId1(dir.file("game")));
  // Id1 is there but has no pak, so the folder holds id1 but not the game.
  EXPECT_FALSE(gamefind::holdsGame(dir.file("game")));
  EXPECT_EQ(gamefind::id1Folder(dir.file("game")), dir.file("game/Id1"));
  // With no id1 present, the lower-case spelling under the folder is given.
  EXPECT_EQ(gamefind::id1Folder(dir.file("elsewhere")), dir.file("elsewhere/id1"));
  writeFile(dir.file("game/ID1"), "a file, not the folder");
  // With true as the last argument, the file named ID1 is passed over and the folder Id1 is
  // returned.
  EXPECT_EQ(gamefind::entryIgnoringCase(dir.file("game"), "id1", true), "Id1");
}

TEST(SteamLibraries, ReadsEveryLibraryPathAndNothingElse) {
  struct Case {
    const char *what;
    std::string vdf;
    std::vector<std::string> paths;
  };
  // Each vdf text with the library paths it must give, in order; the older format's numbered keys
  // carry a path directly, while its TimeNextStatsReport entry must not be taken.
  const std::vector<Case> cases = {
      {"today's format",
       "\"libraryfolders\" { \"0\" { \"path\" \"/a\" \"label\" \"\" \"apps\" { \"2310\" \"123\" } }"
       " \"1\" { \"path\" \"/b c\" } }",
       {"/a", "/b c"}},
      {"the older format", "\"LibraryFolders\" { \"TimeNextStatsReport\" \"1\" \"1\" \"/old/lib\" }", {"/old/lib"}},
      {"Windows paths with escaped backslashes", "\"0\" { \"path\" \"D:\\\\Games\\\\Steam\" }", {"D:\\Games\\Steam"}},
      {"comments and a cut-off end", "// list\n\"0\" { \"path\" \"/x\" } \"1\" { \"path\" \"/y", {"/x", "/y"}},
      {"relative and empty paths", "\"0\" { \"path\" \"\" } \"1\" { \"path\" \"lib\" }", {}},
      {"garbage", std::string("\0\xff{{}}\"\"\"", 9), {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(gamefind::steamLibraryPaths(c.vdf), c.paths) << c.what;

  std::string many;
  // Twice the limit of paths: only kMostLibraries of them may come back.
  for (std::size_t i = 0; i < 2 * gamefind::kMostLibraries; ++i)
    many += "\"path\" \"/lib" + std::to_string(i) + "\" ";
  EXPECT_EQ(gamefind::steamLibraryPaths(many).size(), gamefind::kMostLibraries);
  // A path of 100001 characters is dropped entirely, not cut.
  EXPECT_TRUE(gamefind::steamLibraryPaths("\"path\" \"/" + std::string(100000, 'a') + "\"").empty());
}

TEST(SteamLibraries, ReadsOnlyARegularFileOfBoundedSize) {
  StartupDir dir;
  const std::string good = "\"0\" { \"path\" \"/lib\" }";
  writeFile(dir.file("list.vdf"), good);
  EXPECT_EQ(gamefind::readSteamLibraries(dir.file("list.vdf")), std::vector<std::string>{"/lib"});

  ASSERT_EQ(::mkfifo(dir.file("pipe.vdf").c_str(), 0644), 0);
  // A link to a good file is refused as well.
  fs::create_symlink(dir.file("list.vdf"), dir.file("link.vdf"));
  fs::create_directory(dir.file("folder.vdf"));
  // The good text is still at its start, but the file is longer than kMostLibraryFileBytes, so
  // nothing is read.
  writeFile(dir.file("huge.vdf"), good + std::string(gamefind::kMostLibraryFileBytes, ' '));
  for (const char *name : {"pipe.vdf", "link.vdf", "folder.vdf", "huge.vdf", "missing.vdf"})
    EXPECT_TRUE(gamefind::readSteamLibraries(dir.file(name)).empty()) << name;
}

} // namespace
