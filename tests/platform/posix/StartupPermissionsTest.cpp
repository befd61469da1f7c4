/*
 * Tests startup folder choice when write bits have been removed. The fixture builds the same
 * scratch tree and places as the other startup tests, and makeTreeReadOnly strips the owner, group
 * and others write bits from a folder and everything under it. A read-only portable copy with no
 * shipped pictures leaves the current directory as it is. An installed copy under a read-only
 * prefix still moves to the user folder and gets the charset copied there.
 */
#include "platform/CurrentDirectory.h"
#include "platform/StartupDirectory.h"
#include "support/TestFiles.h"

#include <filesystem>

using platform::StartupChoice;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Permission bits decide, even for root: a copy in a folder no one may write is not worked in.
class StartupPermissions : public ::testing::Test {
protected:
  StartupPermissions() {
    for (const char *folder : {"elsewhere", "portable", "prefix/bin", "prefix/share/glyphnick", "home"})
      fs::create_directories(dir.file(folder));
    places = {dir.file("elsewhere"), dir.file("prefix/bin"), dir.file("prefix/share/glyphnick"),
              dir.file("home/.local/share/glyphnick")};
    platform::setCurrentDirectory(places.current);
  }

  void ship(const std::string &folder) const {
    writeFile(folder + "/tilk.bmp", shippedCharset());
    writeFile(folder + "/tilk2.bmp", shippedScratch());
  }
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

TEST_F(StartupPermissions, AReadOnlyPortableCopyIsNotMadeCurrent) {
  places.programFolder = dir.file("portable");
  ship(places.programFolder);
  makeTreeReadOnly(places.programFolder);
  // Pictures exist only in the unwritable program folder, so no folder is entered at all.
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::Unchanged);
  EXPECT_EQ(platform::currentDirectory(), places.current);
}

TEST_F(StartupPermissions, AnInstalledCopyInAReadOnlyPrefixWorksInTheUserFolder) {
  ship(places.shippedFolder);
  makeTreeReadOnly(dir.file("prefix"));
  EXPECT_EQ(platform::enterStartupDirectory(places), StartupChoice::UserFolder);
  EXPECT_EQ(platform::currentDirectory(), places.userFolder);
  EXPECT_EQ(readFile("tilk.bmp"), shippedCharset());
}

} // namespace
