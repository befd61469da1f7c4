// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartupDirectory.h"
#include "platform/AppError.h"
#include "platform/CurrentDirectory.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <unistd.h>

using platform::StartupChoice;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A scratch tree standing for the places a copy of Glyphnick can be started from and live in.
class StartupDirectory : public ::testing::Test {
protected:
  StartupDirectory() {
    for (const char *folder : {"elsewhere", "portable", "prefix/bin", "prefix/share/glyphnick", "home"})
      fs::create_directories(dir.file(folder));
    // The fields are filled in declaration order: current, programFolder, shippedFolder,
    // userFolder. The user folder is left unmade.
    places = {dir.file("elsewhere"), dir.file("prefix/bin"), dir.file("prefix/share/glyphnick"),
              dir.file("home/.local/share/glyphnick")};
    platform::setCurrentDirectory(places.current);
  }

  void ship(const std::string &folder) const {
    writeFile(folder + "/tilk.bmp", shippedCharset());
    writeFile(folder + "/tilk2.bmp", shippedScratch());
  }
  // Clears the owner, group and others write bits on everything beneath root and then on root
  // itself, so no file there can be changed and no entry added or removed.
  void makeTreeReadOnly(const std::string &root) const {
    for (auto &entry : fs::recursive_directory_iterator(root))
      fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    fs::permissions(root, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }

  StartupDir dir;
  platform::StartupPlaces places;
};

// Whatever the folder it is started from holds, a copy works where it belongs.
TEST_F(StartupDirectory, TheCurrentDirectorysCharsetDecidesNothing) {
  // Three folders hold pictures; the cases differ only in programFolder.
  ship(places.current);
  ship(dir.file("portable"));
  ship(places.shippedFolder);
  struct Case {
    const char *what;
    std::string programFolder;
    StartupChoice choice;
    std::string folder;
  } cases[] = {
      {"an installed copy", places.programFolder, StartupChoice::UserFolder, places.userFolder},
      {"a portable copy", dir.file("portable"), StartupChoice::ProgramFolder, dir.file("portable")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case changed the working directory, so each case starts again from
    // places.current. It works on a copy, so the fixture's places stay as built.
    platform::setCurrentDirectory(places.current);
    platform::StartupPlaces started = places;
    started.programFolder = c.programFolder;
    EXPECT_EQ(platform::enterStartupDirectory(started), c.choice);
    EXPECT_EQ(platform::currentDirectory(), c.folder);
    // The folder started from keeps exactly its two pictures, with nothing added or removed.
    EXPECT_EQ(entries(places.current), (std::vector<std::string>{"tilk.bmp", "tilk2.bmp"}));
  }
}

TEST_F(StartupDirectory, APortableCopyStartedFromElsewhereWorksInItsOwnFolder) {
  places.programFolder = dir.file("portable");
  ship(places.programFolder);
  ship(places.shippedFolder);
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::ProgramFolder);
  EXPECT_EQ(platform::currentDirectory(), places.programFolder);
  EXPECT_FALSE(exists(places.userFolder));
}

// Unpacked where the user may not write, a portable copy keeps the user's files in the user
// folder, with its own pictures copied there; never another folder's pictures.
TEST_F(StartupDirectory, AReadOnlyPortableCopyWorksInTheUserFolderWithItsOwnPictures) {
  places.programFolder = dir.file("portable");
  writeFile(places.programFolder + "/tilk.bmp", shippedCharset());
  writeFile(places.programFolder + "/tilk2.bmp", shippedScratch());
  // The shipped charset differs from the program folder's by one byte. Reading back shippedCharset
  // in the user folder therefore shows the copies came from the program folder.
  std::string other = shippedCharset();
  other[2000] ^= 0x55;
  writeFile(places.shippedFolder + "/tilk.bmp", other);
  ship(places.current);
  makeTreeReadOnly(places.programFolder);
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  // The read-only program folder is left exactly as it was.
  EXPECT_EQ(entries(places.programFolder), (std::vector<std::string>{"tilk.bmp", "tilk2.bmp"}));
  EXPECT_EQ(platform::currentDirectory(), places.userFolder);
  EXPECT_EQ(readFile("tilk.bmp"), shippedCharset());
  EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch());
  // Though the originals are read-only, the copies are writable: access with W_OK returns 0.
  EXPECT_EQ(::access("tilk2.bmp", W_OK), 0);
}

// A copy Windows' installer put in a folder the user may write still keeps the player's files
// apart, so that installing again or uninstalling leaves them.
TEST_F(StartupDirectory, AnInstalledCopyInAWritableFolderWorksInTheUserFolder) {
  places.programFolder = dir.file("portable");
  ship(places.programFolder);
  // Apart from the shipped folder's pictures, installed.txt is what sets this case apart from the
  // portable one above. With it, the writable program folder is passed over for the user folder.
  writeFile(places.programFolder + "/installed.txt", "installed");
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  EXPECT_EQ(platform::currentDirectory(), places.userFolder);
  EXPECT_EQ(readFile("tilk.bmp"), shippedCharset());
}

// With no user folder to go to, it works where it is; its files' faults show where they are used.
TEST_F(StartupDirectory, AReadOnlyPortableCopyWithoutAUserFolderWorksInItsOwnFolder) {
  places.programFolder = dir.file("portable");
  // An empty userFolder means there is no user folder to go to.
  places.userFolder = "";
  ship(places.programFolder);
  makeTreeReadOnly(places.programFolder);
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::ProgramFolder);
  EXPECT_EQ(platform::currentDirectory(), places.programFolder);
}

TEST_F(StartupDirectory, AnInstalledCopyWorksInTheUserFolderWithTheShippedPictures) {
  ship(places.shippedFolder);
  // The whole prefix, both bin and share, loses its write bits.
  makeTreeReadOnly(dir.file("prefix"));
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  EXPECT_EQ(platform::currentDirectory(), places.userFolder);
  EXPECT_EQ(readFile("tilk.bmp"), shippedCharset());
  EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch());
  // Nothing is copied into the folder started from.
  EXPECT_FALSE(exists(places.current + "/tilk.bmp"));
  // The copies are the user's to change.
  EXPECT_EQ(::access("tilk2.bmp", W_OK), 0);
}

TEST_F(StartupDirectory, TheUsersOwnPicturesAreKeptAndBrokenOnesRepaired) {
  ship(places.shippedFolder);
  std::string drawn = shippedCharset();
  drawn[2000] ^= 0x55; // the user's own drawing: a valid picture that differs
  std::string wrongHeader = shippedScratch();
  wrongHeader[28] = 24; // 24 bits a pixel: not our picture, though of our size
  // One row of the table. "" writes an empty file, while "-" writes none. repaired lists, in
  // order, the names enterStartupDirectory reports having replaced.
  struct Case {
    const char *what;
    std::string charset, scratch; // as found in the user folder; "-" for none
    std::string charsetAfter, scratchAfter;
    std::vector<std::string> repaired;
  } cases[] = {
      {"the user's own drawing", drawn, "-", drawn, shippedScratch(), {}},
      {"a start killed during the copy", shippedCharset(), "", shippedCharset(), shippedScratch(), {"tilk2.bmp"}},
      {"cut short", shippedCharset().substr(0, 5000), "-", shippedCharset(), shippedScratch(), {"tilk.bmp"}},
      {"wrong headers and a text",
       "the user's notes",
       wrongHeader,
       shippedCharset(),
       shippedScratch(),
       {"tilk.bmp", "tilk2.bmp"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh user folder holding only its own files and the settings file.
    fs::remove_all(places.userFolder);
    fs::create_directories(places.userFolder);
    if (c.charset != "-")
      writeFile(places.userFolder + "/tilk.bmp", c.charset);
    if (c.scratch != "-")
      writeFile(places.userFolder + "/tilk2.bmp", c.scratch);
    writeFile(places.userFolder + "/tilk.set", "/games/quake\r\n");
    std::vector<std::string> repaired;
    platform::setCurrentDirectory(places.current);
    // The second argument collects the names of the pictures that were replaced.
    EXPECT_EQ(platform::enterStartupDirectory(places, &repaired), StartupChoice::UserFolder);
    EXPECT_EQ(readFile("tilk.bmp"), c.charsetAfter);
    EXPECT_EQ(readFile("tilk2.bmp"), c.scratchAfter);
    EXPECT_EQ(readFile("tilk.set"), "/games/quake\r\n");
    EXPECT_EQ(repaired, c.repaired);
    // The user folder is not empty after startup.
    EXPECT_EQ(fs::directory_iterator(places.userFolder) == fs::directory_iterator(), false);
    for (const auto &entry : fs::directory_iterator(places.userFolder))
      EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";
  }
}

TEST_F(StartupDirectory, ALinkInTheUserFolderIsNeitherFollowedNorReplaced) {
  ship(places.shippedFolder);
  fs::create_directories(places.userFolder);
  writeFile(dir.file("notes.txt"), "keep me");
  // tilk2.bmp is a link to a text file outside the user folder. Though its target is no valid
  // picture, the link is kept as a link and the target is not written.
  fs::create_symlink(dir.file("notes.txt"), places.userFolder + "/tilk2.bmp");
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  EXPECT_TRUE(fs::is_symlink("tilk2.bmp"));
  EXPECT_EQ(readFile(dir.file("notes.txt")), "keep me");
}

// An absolute, non-empty xdg value is used as the base. Otherwise the home value plus
// "/.local/share" is used, with a trailing slash on the home value not doubled. A home value that
// is unset, empty, relative or only slashes gives "", meaning no user folder.
TEST(PerUserFolder, FollowsTheBaseDirectoryRulesAndNeverTheRoot) {
  struct Case {
    const char *xdg, *home, *folder;
  } cases[] = {
      {"/data", "/home/q", "/data/glyphnick"},
      {nullptr, "/home/q", "/home/q/.local/share/glyphnick"},
      {"", "/home/q", "/home/q/.local/share/glyphnick"},
      {"relative/data", "/home/q", "/home/q/.local/share/glyphnick"},
      {nullptr, "/home/q/", "/home/q/.local/share/glyphnick"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
      {nullptr, "/", ""},
      {nullptr, "//", ""},
      {"relative", "home", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(platform::perUserFolder(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST_F(StartupDirectory, NoHomeIsSaidAndNothingIsMade) {
  ship(places.shippedFolder);
  // With only the shipped folder holding pictures and no user folder, startup throws
  // kNoHomeFolder, makes nothing and stays where it is.
  places.userFolder = "";
  try {
    platform::enterStartupDirectory(places);
    FAIL() << "no error";
  } catch (const platform::AppError &error) {
    EXPECT_STREQ(error.what(), platform::kNoHomeFolder.source);
  }
  EXPECT_EQ(platform::currentDirectory(), places.current);
  EXPECT_FALSE(exists(dir.file("home/.local")));
}

TEST_F(StartupDirectory, NoPicturesAnywhereLeavesTheCurrentDirectory) {
  // With pictures nowhere, startup returns Unchanged and makes no user folder.
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::Unchanged);
  EXPECT_EQ(platform::currentDirectory(), places.current);
  EXPECT_FALSE(exists(places.userFolder));
}

TEST_F(StartupDirectory, AUserFolderThatCannotBeMadeIsReportedByItsPath) {
  ship(places.shippedFolder);
  // A plain file at home/.local blocks making the user folder; the error names the user folder.
  writeFile(dir.file("home/.local"), "a file in the way");
  try {
    platform::enterStartupDirectory(places);
    FAIL() << "no error";
  } catch (const platform::IoError &error) {
    EXPECT_STREQ(error.what(), "Invalid filename");
    EXPECT_EQ(error.path(), places.userFolder);
  }
  EXPECT_EQ(platform::currentDirectory(), places.current);
}

} // namespace
