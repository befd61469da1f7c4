/*
 * Tests how enterStartupDirectory picks a working folder from a StartupPlaces value and what it
 * changes on disk. The fixture builds a scratch tree inside StartupDir, fills places with the
 * current, program, shipped and user folders, and makes the current one the working directory.
 * ship puts the two pictures into one folder. Each test arranges which folders hold pictures, then
 * checks the returned StartupChoice, the directory left current, and whether the user folder was
 * made or filled.
 */
#include "platform/StartupDirectory.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"
#include "support/TestFiles.h"

#include <filesystem>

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
    // The braced list fills the fields in declaration order: current, programFolder,
    // shippedFolder, userFolder. The user folder's path is not created here, so a test can see
    // whether startup makes it.
    places = {dir.file("elsewhere"), dir.file("prefix/bin"), dir.file("prefix/share/glyphnick"),
              dir.file("home/.local/share/glyphnick")};
    // Relative names such as "tilk.bmp" in the tests resolve here until enterStartupDirectory
    // moves elsewhere.
    platform::setCurrentDirectory(places.current);
  }

  void ship(const std::string &folder) const {
    writeFile(folder + "/tilk.bmp", shippedCharset());
    writeFile(folder + "/tilk2.bmp", shippedScratch());
  }
  StartupDir dir;
  platform::StartupPlaces places;
};

TEST_F(StartupDirectory, ACurrentDirectoryHoldingTheCharsetStaysAsItIs) {
  // A relative name, so this lands in the current directory; content that is no valid picture
  // still makes this folder the choice.
  writeFile("tilk.bmp", "mine");
  ship(places.shippedFolder);
  ship(places.programFolder);
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::CurrentDirectory);
  EXPECT_EQ(platform::currentDirectory(), places.current);
  EXPECT_FALSE(exists(places.userFolder));
}

TEST_F(StartupDirectory, APortableCopyStartedFromElsewhereWorksInItsOwnFolder) {
  // With pictures in both the program and the shipped folder, the program folder wins.
  places.programFolder = dir.file("portable");
  ship(places.programFolder);
  ship(places.shippedFolder);
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::ProgramFolder);
  EXPECT_EQ(platform::currentDirectory(), places.programFolder);
  EXPECT_FALSE(exists(places.userFolder));
}

TEST_F(StartupDirectory, AnInstalledCopyWorksInTheUserFolderWithTheShippedPictures) {
  ship(places.shippedFolder);
  // Only the shipped folder has pictures, so the user folder is made, entered and filled with
  // copies, as the reads by relative name show.
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  EXPECT_EQ(platform::currentDirectory(), places.userFolder);
  EXPECT_EQ(readFile("tilk.bmp"), shippedCharset());
  EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch());
  EXPECT_FALSE(exists(dir.file("elsewhere/tilk.bmp")));
  // The copies are the user's to change.
  EXPECT_EQ(failureOf([] { platform::BinaryFile::openExisting("tilk2.bmp", platform::BinaryFile::Access::Write); }),
            "");
}

TEST_F(StartupDirectory, TheUsersOwnFilesAreNeverReplaced) {
  // The user's existing scratch and settings are kept; only the missing charset comes from the
  // shipped folder.
  ship(places.shippedFolder);
  fs::create_directories(places.userFolder);
  writeFile(places.userFolder + "/tilk2.bmp", "the user's scratch");
  writeFile(places.userFolder + "/tilk.set", "/games/quake\r\n");
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  EXPECT_EQ(readFile("tilk2.bmp"), "the user's scratch");
  EXPECT_EQ(readFile("tilk.set"), "/games/quake\r\n");
  EXPECT_EQ(readFile("tilk.bmp"), shippedCharset());
}

TEST_F(StartupDirectory, NoPicturesAnywhereLeavesTheCurrentDirectory) {
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::Unchanged);
  EXPECT_EQ(platform::currentDirectory(), places.current);
  EXPECT_FALSE(exists(places.userFolder));
}

TEST_F(StartupDirectory, AUserFolderThatCannotBeMadeIsReportedByItsPath) {
  ship(places.shippedFolder);
  // A plain file at home/.local blocks making the folders below it; the error carries the user
  // folder's path, not the blocking file's.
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
