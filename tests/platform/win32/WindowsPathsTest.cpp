// SPDX-License-Identifier: GPL-3.0-or-later
// Paths, drives and the per-user folder as Windows has them, run under Wine on Linux.
#include "platform/AppError.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/DriveRoots.h"
#include "platform/Paths.h"
#include "platform/StartupDirectory.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(WindowsPaths, LevelsAndChildrenUseDrivesAndBackslashes) {
  using platform::PathLevel;
  // Each level pairs the path up to that point with the name shown for it. The root shows as
  // itself.
  EXPECT_EQ(platform::pathLevels("C:\\Games\\Quake"),
            (std::vector<PathLevel>{{"C:\\", "C:\\"}, {"C:\\Games", "Games"}, {"C:\\Games\\Quake", "Quake"}}));
  EXPECT_EQ(platform::pathLevels("D:\\"), (std::vector<PathLevel>{{"D:\\", "D:\\"}}));
  EXPECT_EQ(
      platform::pathLevels("\\\\server\\share\\quake"),
      (std::vector<PathLevel>{{"\\\\server\\share\\", "\\\\server\\share\\"}, {"\\\\server\\share\\quake", "quake"}}));
  EXPECT_TRUE(platform::pathLevels("Games\\Quake").empty());
  // A drive letter with a forward slash counts as absolute. A rooted path without a drive does
  // not.
  EXPECT_TRUE(platform::isAbsolutePath("c:/quake"));
  EXPECT_FALSE(platform::isAbsolutePath("/quake"));
  EXPECT_EQ(platform::joinPath("C:\\", "Quake"), "C:\\Quake");
  EXPECT_EQ(platform::joinPath("C:\\Quake", "id1"), "C:\\Quake\\id1");
  // Forward slashes in the joined part come out as backslashes.
  EXPECT_EQ(platform::joinPath("C:\\Steam", "steamapps/common/Quake"), "C:\\Steam\\steamapps\\common\\Quake");
  EXPECT_EQ(platform::folderOf("C:\\Quake\\id1"), "C:\\Quake");
  EXPECT_EQ(platform::folderOf("C:\\tilk.set"), "C:\\");
  EXPECT_EQ(platform::folderOf("\\\\server\\share\\x.cfg"), "\\\\server\\share\\");
  // A bare file name has the current folder "." as its folder.
  EXPECT_EQ(platform::folderOf("tilk.set"), ".");
  EXPECT_EQ(platform::lastPart("C:\\Quake/id1"), "id1");
}

// An error names the file as it was given: not the device Windows reads in the name, nor the
// name with the trailing dots and blanks Windows drops.
TEST(WindowsPaths, AnErrorNamesTheFileAsGiven) {
  const std::string here = platform::currentDirectory();
  for (const std::string name : {"con.cfg", "nul", "nick.cfg.", "nick.cfg "}) {
    // Device words and trailing dots or blanks stay in the reported path exactly as given. Only a
    // relative name is put under the current directory.
    EXPECT_EQ(platform::AppError("Invalid filename", name).path(), platform::joinPath(here, name));
    EXPECT_EQ(platform::AppError("Invalid filename", "C:\\Quake\\id1\\" + name).path(), "C:\\Quake\\id1\\" + name);
  }
  // "." and ".." parts are resolved, and forward slashes become backslashes.
  EXPECT_EQ(platform::AppError("x", "C:\\Quake\\.\\id1\\..\\id1\\w.cfg").path(), "C:\\Quake\\id1\\w.cfg");
  EXPECT_EQ(platform::AppError("x", "id1/w.cfg").path(), platform::joinPath(here, "id1\\w.cfg"));
}

TEST(WindowsPaths, APathReachesAProgramWithoutItsLongPathPrefix) {
  // The "\\?\" prefix is taken off a drive path, and "\\?\UNC\" becomes the plain "\\" form. A
  // volume path keeps its prefix.
  EXPECT_EQ(platform::plainPath("\\\\?\\C:\\Games\\Quake"), "C:\\Games\\Quake");
  EXPECT_EQ(platform::plainPath("\\\\?\\UNC\\nas\\games\\Quake"), "\\\\nas\\games\\Quake");
  EXPECT_EQ(platform::plainPath("\\\\?\\Volume{x}\\Quake"), "\\\\?\\Volume{x}\\Quake");
  EXPECT_EQ(platform::plainPath("C:\\Quake"), "C:\\Quake");
}

TEST(WindowsPaths, AFileNameAloneHasNoSeparatorOrDrive) {
  for (const char *name : {"mynick.cfg", "my nick.cfg", ".hidden"})
    EXPECT_TRUE(platform::isPlainFileName(name)) << name;
  // Anything with a separator, a drive, or a stream colon is refused, and so are "", "." and "..".
  for (const char *name : {"", ".", "..", "id1\\x.cfg", "id1/x.cfg", "C:x.cfg", "x.cfg:stream"})
    EXPECT_FALSE(platform::isPlainFileName(name)) << name;
}

TEST(WindowsPaths, DriveRootsComeFromTheDriveMask) {
  EXPECT_EQ(platform::rootsFromDriveMask(0), std::vector<std::string>{});
  // Bit 0 stands for A: 0b101 sets bits 0 and 2, giving A and C, and bit 25 gives Z.
  EXPECT_EQ(platform::rootsFromDriveMask(0b101), (std::vector<std::string>{"A:\\", "C:\\"}));
  EXPECT_EQ(platform::rootsFromDriveMask(1ul << 25), std::vector<std::string>{"Z:\\"});
  const auto roots = platform::mountedRoots();
  ASSERT_FALSE(roots.empty());
  EXPECT_NE(std::find(roots.begin(), roots.end(), "C:\\"), roots.end());
  // rootHolding matches the drive letter whatever its case and returns the root's own spelling. A
  // drive missing from the list still gives its root.
  EXPECT_EQ(platform::rootHolding("c:\\games\\quake", roots), "C:\\");
  EXPECT_EQ(platform::rootHolding("Q:\\quake", {"C:\\"}), "Q:\\");
}

TEST(WindowsPaths, TheUserFolderIsUnderAppData) {
  const std::string folder = platform::userFolder();
  const char *appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  // The user folder is APPDATA with "\Glyphnick" added.
  EXPECT_EQ(folder, std::string(appData) + "\\Glyphnick");
}

} // namespace
