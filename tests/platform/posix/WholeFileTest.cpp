// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/WholeFile.h"
#include "support/TestFiles.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace testing_support;

namespace {

// Names are sorted, so comparisons do not depend on directory order; tests use this to spot
// leftover temporary copies.
std::vector<std::string> folderEntries(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `write` while no file may grow past `room` bytes, as on a disk that fills up.
std::string failureOnFullDisk(rlim_t room, const std::function<void()> &write) {
  rlimit saved{};
  EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, a write past the size limit fails with EFBIG, which maps to "Disk full",
  // instead of ending the process. The handler and limit are both restored before the function
  // returns.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = room;
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const std::string message = failureOf(write);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  return message;
}

class WholeFile : public ::testing::Test {
protected:
  StartupDir dir;
};

TEST_F(WholeFile, ReplacesContentAndKeepsThePermissions) {
  writeFile("nick.cfg", "name \"old nick\"\r\n");
  ::chmod("nick.cfg", 0640);
  // Replacing keeps mode 0640 and leaves no second file in the folder.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("nick.cfg", "name \"new\"\r\n"); }), "");
  EXPECT_EQ(readFile("nick.cfg"), "name \"new\"\r\n");
  struct stat st {};
  ::stat("nick.cfg", &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(folderEntries("."), std::vector<std::string>{"nick.cfg"});

  // A file that does not exist yet is created.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("fresh.cfg", "x"); }), "");
  EXPECT_EQ(readFile("fresh.cfg"), "x");
}

TEST_F(WholeFile, AFullDiskLeavesTheOldContentWhole) {
  const std::string old = "name \"old nick\"\r\n";
  writeFile("nick.cfg", old);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 8; // the new line needs more than this
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const std::string message = failureOf([] { platform::replaceWholeFile("nick.cfg", "name \"a new nick\"\r\n"); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(message, "Disk full");
  // The old content is whole and no temporary copy remains.
  EXPECT_EQ(readFile("nick.cfg"), old);
  EXPECT_EQ(folderEntries("."), std::vector<std::string>{"nick.cfg"}) << "a half-written copy was left behind";
}

TEST_F(WholeFile, WritesThroughLinksAndRefusesWhatCannotBeReplaced) {
  std::filesystem::create_symlink("/dev/full", "full.cfg");
  writeFile("ro.cfg", "keep");
  makeReadOnly("ro.cfg");
  std::filesystem::create_directory("folder.cfg");
  // A link to a device is refused and left as a link, and a read-only file is refused with its
  // content kept. A directory, a missing folder and a 300-byte name all give "Invalid filename".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"full.cfg", "File access denied"},          {"ro.cfg", "File access denied"},
      {"folder.cfg", "Invalid filename"},          {"missing-folder/x.cfg", "Invalid filename"},
      {std::string(300, 'n'), "Invalid filename"},
  };
  for (const auto &[path, message] : cases)
    EXPECT_EQ(failureOf([&] { platform::replaceWholeFile(path, "name \"x\"\r\n"); }), message) << path;
  EXPECT_EQ(readFile("ro.cfg"), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink("full.cfg"));
}

TEST_F(WholeFile, ANewFileThatCannotBeWrittenWholeIsRemovedAgain) {
  // With at most 8 bytes allowed, the new file cannot be written whole and is removed, leaving the
  // folder empty.
  EXPECT_EQ(failureOnFullDisk(8, [] { platform::replaceWholeFile("fresh.cfg", "name \"a new nick\"\r\n"); }),
            "Disk full");
  EXPECT_TRUE(folderEntries(".").empty());
}

TEST_F(WholeFile, ALinkStaysALinkAndItsFileIsReplaced) {
  writeFile("real.cfg", "name \"old\"\r\n");
  std::filesystem::create_symlink("real.cfg", "link.cfg");
  // The link's target gets the new content while the link itself stays a link.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("link.cfg", "name \"new\"\r\n"); }), "");
  EXPECT_TRUE(std::filesystem::is_symlink("link.cfg"));
  EXPECT_EQ(readFile("real.cfg"), "name \"new\"\r\n");
}

TEST_F(WholeFile, AFileWithTwoNamesIsRewrittenInPlaceAndSurvivesAFullDisk) {
  writeFile("a.cfg", "name \"AB\"\r\n");
  // b.cfg is a second name for the same file, so a replacement written in place shows under both
  // names.
  ASSERT_EQ(::link("a.cfg", "b.cfg"), 0);
  // One byte more than the old content fits, two do not: the new tail fails before any old byte changes.
  EXPECT_EQ(failureOnFullDisk(12, [] { platform::replaceWholeFile("a.cfg", "name \"ABCD\"\r\n"); }), "Disk full");
  EXPECT_EQ(readFile("b.cfg"), "name \"AB\"\r\n");
  // The failed write left the file at its old 11 bytes.
  EXPECT_EQ(std::filesystem::file_size("a.cfg"), 11u);

  // The new content is 10 bytes, one fewer than the old, so the file is cut to length and b.cfg
  // reads exactly the new text.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("a.cfg", "name \"X\"\r\n"); }), "");
  EXPECT_EQ(readFile("b.cfg"), "name \"X\"\r\n");
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("a.cfg", "name \"LONGER\"\r\n"); }), "");
  EXPECT_EQ(readFile("b.cfg"), "name \"LONGER\"\r\n");
  // No temporary copy is left after any of the three replacements.
  EXPECT_EQ(folderEntries("."), (std::vector<std::string>{"a.cfg", "b.cfg"}));
}

TEST_F(WholeFile, PipesAndLoopsFailAtOnce) {
  ASSERT_EQ(::mkfifo("pipe.cfg", 0666), 0);
  std::filesystem::create_symlink("loop.cfg", "loop.cfg");
  // A pipe is refused without waiting for a writer.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("pipe.cfg", "x"); }), "File access denied");
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("loop.cfg", "x"); }), "Too many levels of links");
  // A NUL byte in the name is refused, and no file named after the bytes before it is created.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile(std::string("n\0ul.cfg", 7), "x"); }), "Invalid filename");
  EXPECT_FALSE(exists("n"));
}

} // namespace
