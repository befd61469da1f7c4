#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, JoinPutsOneSeparatorBetweenFolderAndName) {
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

TEST(Paths, OnlyASlashStartsAnAbsolutePath) {
  EXPECT_TRUE(platform::isAbsolutePath("/"));
  EXPECT_TRUE(platform::isAbsolutePath("/games/quake"));
  EXPECT_FALSE(platform::isAbsolutePath("games/quake"));
  EXPECT_FALSE(platform::isAbsolutePath("C:\\QUAKE"));
  EXPECT_FALSE(platform::isAbsolutePath(""));
}

} // namespace
