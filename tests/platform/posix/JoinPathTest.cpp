// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, JoinPutsOneSeparatorBetweenFolderAndName) {
  // Each row joins a folder and a name. A trailing slash is not doubled, so "/games/" and "id1"
  // give "/games/id1", and separators inside the name are kept.
  const struct {
    const char *folder, *name, *joined;
  } cases[] = {
      {"/", "id1", "/id1"},
      {"/games", "id1", "/games/id1"},
      {"/games/", "id1", "/games/id1"},
      {"/games/quake", "id1/config.cfg", "/games/quake/id1/config.cfg"},
      {"relative", "tilk.set", "relative/tilk.set"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(platform::joinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(Paths, OnlyASlashStartsAnAbsolutePathAndSplitsOne) {
  // Only a leading '/' makes a path absolute; a drive-letter path counts as relative.
  EXPECT_TRUE(platform::isAbsolutePath("/"));
  EXPECT_TRUE(platform::isAbsolutePath("/games/quake"));
  EXPECT_FALSE(platform::isAbsolutePath("games/quake"));
  EXPECT_FALSE(platform::isAbsolutePath("C:\\QUAKE"));
  EXPECT_FALSE(platform::isAbsolutePath(""));
  // With no slash, folderOf gives "." and lastPart the whole path. A file at the root has "/" as
  // its folder. Backslashes are no separators, so "C:\\QUAKE\\id1" is a single part.
  const struct {
    const char *path, *folder, *last;
  } cases[] = {
      {"/games/quake/id1", "/games/quake", "id1"},
      {"/tilk.set", "/", "tilk.set"},
      {"tilk.set", ".", "tilk.set"},
      {"id1/x.cfg", "id1", "x.cfg"},
      {"C:\\QUAKE\\id1", ".", "C:\\QUAKE\\id1"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(platform::folderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(platform::lastPart(c.path), c.last) << c.path;
  }
}

} // namespace
