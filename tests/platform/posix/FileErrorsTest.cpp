// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "support/TestFiles.h"

#include <cerrno>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::BinaryFile;
using platform::IoError;
using namespace testing_support;

namespace {

TEST(IoMessages, ClassicCodesReadAsAPlayerKnowsThem) {
  // Only these classic codes have texts of their own; any other number, such as 7 or 32, reads
  // "I/O error" followed by the number.
  const std::vector<std::pair<int, std::string>> cases = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {7, "I/O error 7"},
      {32, "I/O error 32"},
  };
  for (const auto &[code, text] : cases)
    EXPECT_EQ(platform::ioMessage(code).english(), text) << code;
}

TEST(IoMessages, ErrnoCausesMapToClassicCodes) {
  // Several errno values share one classic message. For example, EMFILE and ENFILE both read "Too
  // many open files", while ELOOP keeps a text of its own.
  const std::vector<std::pair<int, std::string>> cases = {
      {EMFILE, "Too many open files"},     {ENFILE, "Too many open files"}, {EACCES, "File access denied"},
      {EROFS, "File access denied"},       {ENOSPC, "Disk full"},           {EFBIG, "Disk full"},
      {EISDIR, "Invalid filename"},        {ENOTDIR, "Invalid filename"},   {ENAMETOOLONG, "Invalid filename"},
      {ELOOP, "Too many levels of links"},
  };
  for (const auto &[err, text] : cases)
    EXPECT_EQ(IoError::fromErrno(err, "x").what(), text) << err;
}

TEST(IoMessages, UnmappedErrnoNeverPosesAsAClassicCode) {
  // EIO is 5 and EINTR is 4 on Linux; neither is an access denial or a lack of handles.
  EXPECT_STREQ(IoError::fromErrno(EIO, "x").what(), "I/O error 5");
  EXPECT_STREQ(IoError::fromErrno(EINTR, "x").what(), "I/O error 4");
}

// One row of the table: a label for failure output, a setup step run on the scratch folder, the
// operation expected to throw, and the message failureOf should return.
struct OpenCase {
  const char *what;
  std::function<void(const StartupDir &)> prepare;
  std::function<void()> operation;
  const char *message;
};

class FileErrors : public ::testing::Test {
protected:
  StartupDir dir;
};

TEST_F(FileErrors, EachCauseGivesItsMessage) {
  // 300 bytes is longer than the 255-byte name limit of common Linux file systems, so the call
  // fails with ENAMETOOLONG, which maps to "Invalid filename".
  const std::string longName(300, 'n');
  const std::vector<OpenCase> cases = {
      {"file missing", [](auto &) {}, [] { BinaryFile::openExisting("absent.bmp", BinaryFile::Access::Read); },
       "File not found"},
      {"folder on the path missing", [](auto &) {}, [] { platform::replaceWholeFile("no-such-folder/id1/x", "x"); },
       "Invalid filename"},
      {"path names a directory (read)", [](auto &d) { std::filesystem::create_directory(d.file("dir")); },
       [] { BinaryFile::openExisting("dir", BinaryFile::Access::Read); }, "Invalid filename"},
      {"path ends in a separator", [](auto &d) { std::filesystem::create_directory(d.file("id1")); },
       [] { platform::replaceWholeFile("id1/", "x"); }, "Invalid filename"},
      {"file on the path", [](auto &d) { writeFile(d.file("plain"), "x"); },
       [] { platform::replaceWholeFile("plain/x", "x"); }, "Invalid filename"},
      {"name too long", [](auto &) {}, [longName] { platform::replaceWholeFile(longName, "x"); }, "Invalid filename"},
      {"read-only file opened for patching",
       [](auto &d) {
         writeFile(d.file("ro"), "x");
         makeReadOnly(d.file("ro"));
       },
       [] { BinaryFile::openExisting("ro", BinaryFile::Access::ReadWrite); }, "File access denied"},
      {"read-only file replaced",
       [](auto &d) {
         writeFile(d.file("ro"), "x");
         makeReadOnly(d.file("ro"));
       },
       [] { platform::replaceWholeFile("ro", "x"); }, "File access denied"},
      {"short read", [](auto &d) { writeFile(d.file("short"), std::string(10, 'x')); },
       [] {
         auto f = BinaryFile::openExisting("short", BinaryFile::Access::Read);
         // The file holds 10 bytes, so skipping 11 already fails without any read.
         f.skip(11);
       },
       "Read beyond end of file"},
      {"a device, not a file", [](auto &) {},
       [] { BinaryFile::openExisting("/dev/full", BinaryFile::Access::ReadWrite); }, "File access denied"},
      {"a device replaced through a link",
       [](auto &d) { std::filesystem::create_symlink("/dev/null", d.file("null")); },
       [] { platform::replaceWholeFile("null", "x"); }, "File access denied"},
      {"a pipe, opened without waiting for a writer", [](auto &d) { ::mkfifo(d.file("pipe").c_str(), 0666); },
       [] { BinaryFile::openExisting("pipe", BinaryFile::Access::Read); }, "File access denied"},
      {"symlink loop", [](auto &d) { std::filesystem::create_symlink("loop", d.file("loop")); },
       [] { BinaryFile::openExisting("loop", BinaryFile::Access::Read); }, "Too many levels of links"},
      {"our own file as a link, even to a file",
       [](auto &d) {
         writeFile(d.file("real"), "x");
         std::filesystem::create_symlink("real", d.file("own"));
       },
       [] { BinaryFile::openOwnFileNoFollow("own", BinaryFile::Access::Read); }, "File access denied"},
      {"our own file as a link loop", [](auto &d) { std::filesystem::create_symlink("own-loop", d.file("own-loop")); },
       [] { BinaryFile::openOwnFileNoFollow("own-loop", BinaryFile::Access::ReadWrite); }, "File access denied"},
      {"a NUL byte in the name", [](auto &d) { writeFile(d.file("a"), "x"); },
       [] { BinaryFile::openExisting(std::string("a\0b", 3), BinaryFile::Access::Read); }, "Invalid filename"},
  };
  // All cases share one scratch folder and run in table order, each preparing and then running its
  // operation.
  for (const auto &c : cases) {
    c.prepare(dir);
    // failureOf gives the thrown message, or "" when nothing was thrown.
    EXPECT_EQ(failureOf(c.operation), c.message) << c.what;
  }
}

TEST_F(FileErrors, RefusedReplacementKeepsTheOldContent) {
  writeFile("ro", "keep me");
  makeReadOnly("ro");
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("ro", "new"); }), "File access denied");
  EXPECT_EQ(readFile("ro"), "keep me");
}

TEST_F(FileErrors, RunningOutOfHandlesGivesTooManyOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer runtime needs a free descriptor of its own while the error is thrown";
#endif
  writeFile("f", "x");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  std::vector<BinaryFile> held;
  rlimit tight = saved;
  // The soft limit drops to 64 descriptors, so 100 opens must run out; the hard limit stays, so
  // the saved limit can be restored.
  tight.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  // Each BinaryFile stays in held, so its descriptor stays open; the loop ends at the first throw.
  const std::string message = failureOf([&] {
    for (int i = 0; i < 100; ++i)
      held.push_back(BinaryFile::openExisting("f", BinaryFile::Access::Read));
  });
  // Closing the held files first gives descriptors back before the limit is restored and the
  // result is reported.
  held.clear();
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(message, "Too many open files");
}

TEST_F(FileErrors, FirstLineEndsAtCrOrLfOrTheEnd) {
  // The line ends at the first CR or LF. A file that starts with CRLF gives "", other bytes pass
  // through unchanged, and a 1500-byte line fits inside the 4096 limit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/games/quake\r\n", "/games/quake"},
      {"/games/quake\n", "/games/quake"},
      {"/games/quake", "/games/quake"},
      {"", ""},
      {"\r\n/other\r\n", ""},
      {"/a b/\xE9t\xE9\r\nsecond\r\n", "/a b/\xE9t\xE9"},
      {std::string(1500, 'd') + "\r\n", std::string(1500, 'd')},
  };
  for (const auto &[content, line] : cases) {
    writeFile("tilk.set", content);
    EXPECT_EQ(platform::readFirstLine("tilk.set", 4096), line);
  }
  EXPECT_EQ(failureOf([] { platform::readFirstLine("absent.set", 4096); }), "File not found");
}

TEST_F(FileErrors, FirstLineReadsNoFurtherThanItsLongest) {
  // The second argument caps the result: 5000 'd's read with 4096 give exactly 4096, and with 700
  // give 700. A cap equal to the line's length, such as 2 for "/q", returns the line whole.
  writeFile("tilk.set", std::string(5000, 'd') + "\r\n");
  EXPECT_EQ(platform::readFirstLine("tilk.set", 4096), std::string(4096, 'd'));
  EXPECT_EQ(platform::readFirstLine("tilk.set", 700), std::string(700, 'd'));
  writeFile("tilk.set", "/q\r\n");
  EXPECT_EQ(platform::readFirstLine("tilk.set", 2), "/q");
}

} // namespace
