// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's entries as the searches see them, the same on every system.
#include "platform/DirectoryTree.h"
#include "support/TestFiles.h"

#include <algorithm>

using namespace testing_support;

namespace {

TEST(DirectoryTree, EntryNamesAreSortedAndStopAtTheirBound) {
  StartupDir dir;
  for (const char *name : {"pak1.pak", "id1", "Zed.pk3", "autoexec.cfg", "pak0.pak"})
    writeFile(dir.file(name), "x");
  const std::vector<std::string> all = {"Zed.pk3", "autoexec.cfg", "id1", "pak0.pak", "pak1.pak"};
  EXPECT_EQ(platform::entryNames(dir.path(), 100), all);
  EXPECT_EQ(platform::entryNames(dir.path(), all.size()), all);

  // Only as many as the bound are read, whichever the system lists first.
  const auto cut = platform::entryNames(dir.path(), 3);
  ASSERT_EQ(cut.size(), 3U);
  EXPECT_TRUE(std::is_sorted(cut.begin(), cut.end()));
  for (const std::string &name : cut)
    EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;

  EXPECT_TRUE(platform::entryNames(dir.path(), 0).empty());
  EXPECT_TRUE(platform::entryNames(dir.file("missing"), 100).empty());
  EXPECT_TRUE(platform::entryNames(dir.file("pak0.pak"), 100).empty()) << "a file is no folder";
}

} // namespace
