// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionsDriver.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/DriveRoots.h"
#include "platform/Paths.h"
#include "support/Fixtures.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;
using platform::PathLevel;

namespace {

// pathLevels lists each prefix of the path from the root down, with its last component as the
// name. A trailing slash adds no level, bytes that are not UTF-8 are kept, and an empty path has
// no levels.
TEST(PathLevels, EveryLevelFromTheRootDown) {
  const std::vector<std::pair<std::string, std::vector<PathLevel>>> cases = {
      {"/", {{"/", "/"}}},
      {"/home", {{"/", "/"}, {"/home", "home"}}},
      {"/home/me/.quakespasm",
       {{"/", "/"}, {"/home", "home"}, {"/home/me", "me"}, {"/home/me/.quakespasm", ".quakespasm"}}},
      {"/a b/\xE9t\xE9/", {{"/", "/"}, {"/a b", "a b"}, {"/a b/\xE9t\xE9", "\xE9t\xE9"}}},
      {"", {}},
  };
  for (const auto &[path, levels] : cases)
    EXPECT_EQ(platform::pathLevels(path), levels) << path;
}

// Pseudo filesystems are left out and a repeated mount point is listed once. The \040 escape reads
// back as a space, and the result is sorted. /devel is kept while /dev/shm and /devices are not.
TEST(DriveRoots, MountPointsAPlayerCouldPick) {
  const std::string table = "proc /proc proc rw 0 0\n"
                            "sysfs /sys sysfs rw 0 0\n"
                            "/dev/sdb1 /mnt/games ext4 rw 0 0\n"
                            "tmpfs /dev/shm tmpfs rw 0 0\n"
                            "cgroup /sys/fs/cgroup/cpu cgroup rw 0 0\n"
                            "tmpfs /proc/acpi tmpfs ro 0 0\n"
                            "/dev/sda1 / ext4 rw 0 0\n"
                            "/dev/sdc1 /media/My\\040Disk vfat rw 0 0\n"
                            "/dev/sda2 /home ext4 rw 0 0\n"
                            "/dev/sda2 /home ext4 rw 0 0\n"
                            "devpts /devices devpts rw 0 0\n"
                            "tmpfs /tmp tmpfs rw 0 0\n"
                            "/dev/sda3 /devel ext4 rw 0 0\n";
  EXPECT_EQ(platform::rootsFromMountTable(table),
            (std::vector<std::string>{"/", "/devel", "/home", "/media/My Disk", "/mnt/games", "/tmp"}));
  // Even an empty table gives "/".
  EXPECT_EQ(platform::rootsFromMountTable(""), std::vector<std::string>{"/"});
}

// The deepest root that holds the path as whole components is chosen: "/mnt/gamesx" falls under
// "/mnt", and "/mntx" under "/".
TEST(DriveRoots, TheDeepestRootHoldsADirectory) {
  const std::vector<std::string> roots = {"/", "/mnt", "/mnt/games"};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/", "/"},     {"/home/me", "/"}, {"/mnt", "/mnt"}, {"/mnt/games/quake", "/mnt/games"}, {"/mnt/gamesx", "/mnt"},
      {"/mntx", "/"},
  };
  for (const auto &[directory, root] : cases)
    EXPECT_EQ(platform::rootHolding(directory, roots), root) << directory;
  // On the running system the real mount table must yield at least "/", listed first.
  const auto mounted = platform::mountedRoots();
  ASSERT_FALSE(mounted.empty());
  EXPECT_EQ(mounted.front(), "/");
}

class Browsing : public ::testing::Test {
protected:
  Browsing() { list.resize(169, 193); }
  // What the list shows: each item's path, in order.
  std::vector<std::string> shown() const {
    std::vector<std::string> paths;
    for (int row = 0; row < list.count(); ++row)
      paths.push_back(widgets::DirectoryListBox::itemPath(list.item(row)));
    return paths;
  }
  // The paths the list shows above the subfolders: one for each level of the given path.
  std::vector<std::string> levelsOf(const std::string &path) const {
    std::vector<std::string> paths;
    for (const auto &level : platform::pathLevels(path))
      paths.push_back(level.path);
    return paths;
  }

  // The list starts in this folder, as ShowsTheLevelsThenTheSubdirectoriesButNotHiddenOnes checks.
  StartupDir dir;
  widgets::DirectoryListBox list;
};

// A folder of 20,000 subfolders (listed at once, it held the window for a second) is listed while
// the window goes on: no turn of its event loop waits 100 ms, and every subfolder, hidden ones
// left out, is shown in order in the end.
TEST_F(Browsing, AFolderOfTwentyThousandSubfoldersNeverHoldsTheWindow) {
  constexpr int kFolders = 20000;
  const std::string big = dir.file("big");
  fs::create_directory(big);
  for (int i = 0; i < kFolders; ++i)
    fs::create_directory(big + "/" + std::to_string(i));
  fs::create_directory(big + "/.hidden");
  // The style's folder icons are loaded once, at the first listing: not within the time here.
  list.setDirectory(dir.path());
  QElapsedTimer clock;
  qint64 longestTurn = 0, last = 0;
  QTimer tick;
  // The gap between two timer ticks is as long as the event loop was held; the longest gap is
  // kept.
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longestTurn = std::max(longestTurn, clock.elapsed() - last);
    last = clock.elapsed();
  });
  // Ticks every 5 ms, so any hold longer than that shows up as a longer gap.
  tick.start(5);
  clock.start();
  list.setDirectory(big);
  // setDirectory itself must return at once, leaving the listing to go on later.
  EXPECT_LT(clock.elapsed(), 100) << "opening the folder held the window";
  const int levels = int(levelsOf(big).size());
  // The final count is the levels plus the 20,000 subfolders, so ".hidden" is not among them. The
  // wait lasts up to 60 seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return list.count() == levels + kFolders; }, 60000)) << list.count();
  EXPECT_LT(longestTurn, 100) << "a turn of the event loop waited " << longestTurn << " ms";
  // Names sort as text, not as numbers, so "0" comes first and "9999" comes last, after "19999".
  EXPECT_EQ(widgets::DirectoryListBox::itemPath(list.item(levels)), big + "/0");
  EXPECT_EQ(widgets::DirectoryListBox::itemPath(list.item(levels + kFolders - 1)), big + "/9999");
  // Opening another folder meanwhile leaves the big one's listing behind.
  list.setDirectory(big);
  list.setDirectory(dir.path());
  QTest::qWait(300);
  // After 300 ms only the start folder's levels and "big" are shown, so no rows from the big
  // folder's listing arrive late.
  EXPECT_EQ(list.count(), int(levelsOf(dir.path()).size()) + 1);
}

// The symlinked folder is listed. The plain file, the dangling link, the self-loop link and the
// hidden folder are not.
TEST_F(Browsing, ShowsTheLevelsThenTheSubdirectoriesButNotHiddenOnes) {
  EXPECT_EQ(list.Directory(), dir.path());
  for (const char *folder : {"beta", ".quakespasm", "Alpha", "_maps", "Beta", "id1", "\xE9t\xE9"})
    fs::create_directory(dir.file(folder));
  writeFile(dir.file("aardvark.pak"), "not a folder");
  fs::create_directory_symlink(dir.file("id1"), dir.file("linked"));
  fs::create_symlink(dir.file("nowhere"), dir.file("dangling"));
  fs::create_symlink(dir.file("loop"), dir.file("loop"));

  // A trailing slash is dropped from the directory.
  list.setDirectory(dir.path() + "/");
  EXPECT_EQ(list.Directory(), dir.path());
  auto expected = levelsOf(dir.path());
  for (const char *folder : {"_maps", "Alpha", "Beta", "beta", "id1", "linked", "\xE9t\xE9"})
    expected.push_back(dir.file(folder));
  EXPECT_EQ(shown(), expected);
  // The open folder is the last level, so its row is one less than the number of levels.
  const int open = int(levelsOf(dir.path()).size()) - 1;
  EXPECT_EQ(list.currentRow(), open);
  EXPECT_EQ(list.item(0)->text(), "/");
  EXPECT_EQ(list.item(open)->text(), QString::fromStdString(fs::path(dir.path()).filename().native()));
  // Row open + 1 is "_maps", which the expected order puts ahead of "Alpha".
  EXPECT_EQ(list.item(open + 2)->text(), "Alpha");
  // Each level sits deeper than the one above; the subdirectories one deeper than the open one.
  list.clearSelection();
  const QImage drawn = list.viewport()->grab().toImage();
  // The first column in the row whose pixel differs from the row's left edge, which is where the
  // row's drawing starts; -1 when the row is blank.
  const auto firstInk = [&](int row) {
    const QRect rect = list.visualItemRect(list.item(row));
    for (int x = rect.left(); x < rect.right(); ++x)
      for (int y = rect.top(); y < rect.bottom(); ++y)
        if (drawn.pixel(x, y) != drawn.pixel(rect.left(), y))
          return x;
    return -1;
  };
  // Each level, and the first subfolder, starts further right than the row above it.
  for (int row = 1; row <= open + 1; ++row)
    EXPECT_GT(firstInk(row), firstInk(row - 1)) << "row " << row;
  // Subfolders share one indent.
  EXPECT_EQ(firstInk(open + 2), firstInk(open + 1));
}

// The true argument opens with Enter rather than with a double-click.
TEST_F(Browsing, OpensByDoubleClickOrEnterAndNeverMovesTheCurrentDirectory) {
  const std::string deep = dir.file("a/b c/\xE9");
  fs::create_directories(deep);
  list.setDirectory(dir.path());
  openInList(list, dir.file("a"));
  openInList(list, dir.file("a/b c"), true);
  openInList(list, deep);
  EXPECT_EQ(list.Directory(), deep);
  EXPECT_EQ(shown(), levelsOf(deep));
  openInList(list, dir.file("a"));
  EXPECT_EQ(list.Directory(), dir.file("a"));
  openInList(list, "/");
  EXPECT_EQ(list.Directory(), "/");
  // However far the list moves, the process's current directory stays where it started.
  EXPECT_EQ(platform::currentDirectory(), dir.path());
}

TEST_F(Browsing, AFolderThatCannotBeReadShowsWhatCanBeRead) {
  fs::create_directories(dir.file("gone/id1"));
  fs::create_directories(dir.file("locked/id1"));
  fs::permissions(dir.file("locked"), fs::perms::none);
  list.setDirectory(dir.path());
  // Removed after being listed, so the row still points at a folder that is gone.
  fs::remove_all(dir.file("gone"));

  openInList(list, dir.file("gone"));
  EXPECT_EQ(list.Directory(), dir.file("gone"));
  EXPECT_EQ(shown(), levelsOf(dir.file("gone")));

  // Root reads it anyway; anyone else sees its levels alone.
  openInList(list, dir.path());
  openInList(list, dir.file("locked"));
  EXPECT_EQ(list.Directory(), dir.file("locked"));
  auto levels = levelsOf(dir.file("locked"));
  // Permissions do not stop root, so when running as root the locked folder's child is listed too.
  if (::geteuid() == 0)
    levels.push_back(dir.file("locked/id1"));
  EXPECT_EQ(shown(), levels);
}

// The root source gives these three fixed roots in place of the system's mounts.
TEST_F(Browsing, TheDriveSelectorFollowsTheListAndMovesIt) {
  const std::vector<std::string> roots = {"/", dir.file("cdrom"), dir.file("usb")};
  fs::create_directories(dir.file("usb/quake"));
  fs::create_directory(dir.file("cdrom"));
  widgets::DriveComboBox drives;
  drives.setRootSource([&] { return roots; });
  drives.setDirList(&list);
  ASSERT_EQ(drives.count(), 3);
  EXPECT_EQ(drives.itemText(1), QString::fromStdString(dir.file("cdrom")));

  // It shows the root that holds wherever the list goes.
  EXPECT_EQ(drives.Drive(), "/");
  list.setDirectory(dir.file("usb/quake"));
  // Inside "usb/quake", the deepest holding root is "usb".
  EXPECT_EQ(drives.Drive(), dir.file("usb"));
  openInList(list, dir.path());
  EXPECT_EQ(drives.Drive(), "/");

  // Choosing a root opens it, from the drop-down list or with the keyboard.
  for (int index : {1, 0, 2, 0}) {
    chooseDrive(drives, index);
    EXPECT_EQ(list.Directory(), roots[std::size_t(index)]);
    EXPECT_EQ(drives.Drive(), roots[std::size_t(index)]);
  }
  // From root 0 the next drive is index 1, so the list opens "cdrom".
  nextDrive(drives);
  EXPECT_EQ(list.Directory(), dir.file("cdrom"));
  EXPECT_EQ(platform::currentDirectory(), dir.path());
}

} // namespace
