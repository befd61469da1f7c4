// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's Windows calls, run under Wine on Linux and on a Windows runner.
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <windows.h>

using platform::BinaryFile;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Collects the names of a folder's entries and sorts them, so a test can compare against a fixed
// list whatever order the system returns them in. u8path carries UTF-8 names in, and u8string
// brings them back as UTF-8.
std::vector<std::string> folderEntries(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(fs::u8path(folder)))
    names.push_back(entry.path().filename().u8string());
  std::sort(names.begin(), names.end());
  return names;
}

// On failure GetFileAttributesW returns INVALID_FILE_ATTRIBUTES, which has every bit set. A flag
// test on a path that does not exist would therefore read as true.
DWORD attributesOf(const std::string &path) { return ::GetFileAttributesW(fs::u8path(path).c_str()); }

// The tests take the current folder to hold only what each one writes there. The empty and exact
// folder listings they check depend on that.
class WindowsFiles : public ::testing::Test {
protected:
  StartupDir dir;
};

TEST_F(WindowsFiles, NamesWindowsReadsAsAnotherAreRefusedBeforeAnythingIsTouched) {
  // The NUL-byte name is built with an explicit length of 8; a plain literal would stop at the NUL
  // and give just "n".
  const std::vector<std::string> names = {
      "CON",
      "con.cfg",
      "NUL",
      "nul.txt",
      "Aux",
      "PRN.bmp",
      "COM1",
      "com9.cfg",
      "LPT1",
      "lpt3.set",
      "CON .cfg",
      "AUX/nick.cfg",
      "conin$",
      "COM\xC2\xB9.cfg",
      "nick.cfg.",
      "nick.cfg ",
      "nick.cfg. ",
      "id1./x",
      "nick.cfg:evil",
      "ni?ck.cfg",
      "a<b",
      "a|b",
      "a*",
      "tab\tname",
      std::string("n\0ul.cfg", 8),
      "bad\xFF utf8.cfg",
  };
  // Each name goes through all three ways in: create, open and whole-file replace. All three must
  // give the same message.
  for (const auto &name : names) {
    EXPECT_EQ(failureOf([&] { BinaryFile::createNew(name); }), "Invalid filename") << name;
    EXPECT_EQ(failureOf([&] { BinaryFile::openExisting(name, BinaryFile::Access::Read); }), "Invalid filename") << name;
    EXPECT_EQ(failureOf([&] { platform::replaceWholeFile(name, "name \"x\"\r\n"); }), "Invalid filename") << name;
  }
  // The refusal has to come before any create call: one stray file here fails the test for every
  // name.
  EXPECT_TRUE(folderEntries(".").empty()) << "a refused name left a file behind";
}

TEST_F(WindowsFiles, NamesThatOnlyLookLikeDevicesAreFine) {
  // Each name holds a device word, but not as the whole stem, so Windows reads it as an ordinary
  // file. Writing and reading it back both have to work.
  for (const std::string name : {"CONSOLE.cfg", "nul0.cfg", "COM10.cfg", "LPT.cfg", "my.con", "a.b.c", ".hidden"}) {
    EXPECT_EQ(failureOf([&] { platform::replaceWholeFile(name, "x"); }), "") << name;
    EXPECT_EQ(readFile(name), "x") << name;
  }
}

TEST_F(WindowsFiles, EachCauseGivesItsClassicMessage) {
  fs::create_directory("id1");
  writeFile("ro.cfg", "keep");
  makeReadOnly("ro.cfg");
  writeFile("short", std::string(10, 'x'));
  // "short" holds 10 bytes, so skip(11) goes exactly one byte past its end. "id1" is a folder, so
  // opening it or replacing it as a file counts as a bad name, not as access denied.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { BinaryFile::openExisting("absent.bmp", BinaryFile::Access::Read); }, "File not found"},
      {[] { platform::replaceWholeFile("no-such-folder\\id1\\x", "x"); }, "Invalid filename"},
      {[] { BinaryFile::openExisting("id1", BinaryFile::Access::Read); }, "Invalid filename"},
      {[] { platform::replaceWholeFile(std::string(300, 'n'), "x"); }, "Invalid filename"},
      {[] { BinaryFile::openExisting("ro.cfg", BinaryFile::Access::ReadWrite); }, "File access denied"},
      {[] { platform::replaceWholeFile("ro.cfg", "x"); }, "File access denied"},
      {[] { platform::replaceWholeFile("id1", "x"); }, "Invalid filename"},
      {[] { platform::replaceWholeFile("missing\\x.cfg", "x"); }, "Invalid filename"},
      {[] { BinaryFile::openExisting("short", BinaryFile::Access::Read).skip(11); }, "Read beyond end of file"},
      {[] { BinaryFile::openExisting("\\\\.\\NUL", BinaryFile::Access::Read); }, "File access denied"},
  };
  // The case index in the message tells which entry failed, since the lambdas carry no names.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(failureOf(cases[i].first), cases[i].second) << "case " << i;
  // Neither the denied open nor the denied replace may have touched the read-only file.
  EXPECT_EQ(readFile("ro.cfg"), "keep");
}

TEST_F(WindowsFiles, AFileHeldWithoutSharingGivesTheSystemsOwnCode) {
  writeFile("held.cfg", "name \"old\"\r\n");
  // A share mode of 0 keeps every other open out while this handle lives.
  HANDLE held = ::CreateFileW(L"held.cfg", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // A sharing violation is error 32, as it was in DOS.
  EXPECT_EQ(failureOf([] { BinaryFile::openExisting("held.cfg", BinaryFile::Access::Read); }), "I/O error 32");
  // Only some failure is required from the replace; its exact wording is not pinned down here.
  EXPECT_NE(failureOf([] { platform::replaceWholeFile("held.cfg", "name \"new\"\r\n"); }), "");
  ::CloseHandle(held);
  // After the handle is closed, the old text must still be whole. The folder must hold no
  // temporary file from the failed replace.
  EXPECT_EQ(readFile("held.cfg"), "name \"old\"\r\n");
  EXPECT_EQ(folderEntries("."), std::vector<std::string>{"held.cfg"});
}

TEST_F(WindowsFiles, AReplacedFileKeepsItsAttributesAndLeavesNoCopyBehind) {
  writeFile("nick.cfg", "name \"old nick\"\r\n");
  ASSERT_TRUE(::SetFileAttributesW(L"nick.cfg", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  // The file is hidden before the replace. The new content must arrive while the hidden attribute
  // stays set.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("nick.cfg", "name \"new\"\r\n"); }), "");
  EXPECT_EQ(readFile("nick.cfg"), "name \"new\"\r\n");
  EXPECT_TRUE(attributesOf("nick.cfg") & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(folderEntries("."), std::vector<std::string>{"nick.cfg"});

  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("fresh.cfg", "x"); }), "");
  EXPECT_EQ(readFile("fresh.cfg"), "x");
  // A file made new by replaceWholeFile must not pick up the hidden attribute of the earlier file.
  EXPECT_FALSE(attributesOf("fresh.cfg") & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(WindowsFiles, AFileWithTwoNamesIsRewrittenInPlace) {
  writeFile("a.cfg", "name \"AB\"\r\n");
  // Where the file system has no hard links, the test is skipped rather than failed.
  if (!::CreateHardLinkW(L"b.cfg", L"a.cfg", nullptr))
    GTEST_SKIP() << "this file system takes no hard links";
  // Both names share one file, so b.cfg only sees the new text if a.cfg is written in place, not
  // renamed over. The shorter second write also shows that the old tail is cut off.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("a.cfg", "name \"LONGER\"\r\n"); }), "");
  EXPECT_EQ(readFile("b.cfg"), "name \"LONGER\"\r\n");
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("a.cfg", "name \"X\"\r\n"); }), "");
  EXPECT_EQ(readFile("b.cfg"), "name \"X\"\r\n");
}

TEST_F(WindowsFiles, ALinkStaysALinkItsFileIsReplacedAndOurOwnFilesRefuseIt) {
  writeFile("real.cfg", "name \"old\"\r\n");
  // Windows needs developer mode or an administrator for a symbolic link.
  if (!::CreateSymbolicLinkW(L"link.cfg", L"real.cfg", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      attributesOf("link.cfg") == INVALID_FILE_ATTRIBUTES || !(attributesOf("link.cfg") & FILE_ATTRIBUTE_REPARSE_POINT))
    GTEST_SKIP() << "no symbolic links here";
  // entryKind reports the link itself, not the file it points to.
  EXPECT_EQ(platform::entryKind("link.cfg"), platform::FileKind::Link);
  EXPECT_EQ(failureOf([] { BinaryFile::openOwnFileNoFollow("link.cfg", BinaryFile::Access::Read); }),
            "File access denied");
  // replaceWholeFile follows the link: it succeeds, real.cfg gets the new text, and link.cfg is
  // still a reparse point.
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("link.cfg", "name \"new\"\r\n"); }), "");
  EXPECT_TRUE(attributesOf("link.cfg") & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(readFile("real.cfg"), "name \"new\"\r\n");
}

// A process id no process has now.
DWORD deadProcess() {
  // Steps down from a high id in fours, since Windows process ids are multiples of four.
  // OpenProcess failing with ERROR_INVALID_PARAMETER means no process has the id. Any other
  // outcome, such as access denied, means one does, so the search goes on.
  for (DWORD pid = 0xFFFFFC;; pid -= 4) {
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process && ::GetLastError() == ERROR_INVALID_PARAMETER)
      return pid;
    if (process)
      ::CloseHandle(process);
  }
}

TEST_F(WindowsFiles, LeftoversOfAKilledCopyGoAtTheNextWriteThere) {
  // The temporary name pattern is ".glyphnick-<process id>-<number>". This one belongs to a
  // process that no longer runs, and the one below to this process.
  const std::string dead = ".glyphnick-" + std::to_string(deadProcess()) + "-123";
  const std::string ours = ".glyphnick-" + std::to_string(::GetCurrentProcessId()) + "-9";
  writeFile(dead, "name \"half");
  writeFile(ours, "name \"half");
  writeFile(".glyphnick-notes", "kept: not one of ours");
  fs::create_directory(".glyphnick-1-1");
  writeFile("nick.cfg", "name \"old\"\r\n");
  EXPECT_EQ(failureOf([] { platform::replaceWholeFile("nick.cfg", "name \"new\"\r\n"); }), "");
  // Both pattern files go at the next write in the folder: the dead process's and this process's
  // own. A folder that matches the pattern stays, and so does a name outside the pattern.
  EXPECT_EQ(folderEntries("."), (std::vector<std::string>{".glyphnick-1-1", ".glyphnick-notes", "nick.cfg"}));
  EXPECT_EQ(readFile("nick.cfg"), "name \"new\"\r\n");
}

TEST_F(WindowsFiles, OwnFilesAreOpenedOnlyAsPlainFiles) {
  writeFile("tilk.bmp", "BM");
  fs::create_directory("folder.bmp");
  EXPECT_EQ(failureOf([] { BinaryFile::openOwnFileNoFollow("tilk.bmp", BinaryFile::Access::Read); }), "");
  // openOwnFileNoFollow takes plain files only: a folder and a device name give "Invalid
  // filename", and an absent file gives "File not found".
  EXPECT_EQ(failureOf([] { BinaryFile::openOwnFileNoFollow("folder.bmp", BinaryFile::Access::Read); }),
            "Invalid filename");
  EXPECT_EQ(failureOf([] { BinaryFile::openOwnFileNoFollow("CON", BinaryFile::Access::Read); }), "Invalid filename");
  EXPECT_EQ(failureOf([] { BinaryFile::openOwnFileNoFollow("absent.bmp", BinaryFile::Access::Read); }),
            "File not found");
  EXPECT_EQ(platform::entryKind("tilk.bmp"), platform::FileKind::File);
  EXPECT_EQ(platform::entryKind("folder.bmp"), platform::FileKind::Folder);
  EXPECT_EQ(platform::entryKind("absent.bmp"), platform::FileKind::Missing);
  // The NUL device, reached through its device path, is neither file nor folder to fileKind.
  EXPECT_EQ(platform::fileKind("\\\\.\\NUL"), platform::FileKind::Other);
}

TEST_F(WindowsFiles, PathsAreUtf8AndReachTheSystemAsWideCharacters) {
  const std::string folder = "Qu\xC3\xA4ke \xCE\xA9"; // "Quäke Ω"
  const std::string name = "n\xC3\xAF"
                           "ck-\xE2\x98\x85.cfg"; // "nïck-★.cfg"
  // The folder is made with the wide-character API, so the UTF-8 path handed to the library must
  // name the same folder.
  ASSERT_TRUE(::CreateDirectoryW(L"Qu\u00E4ke \u03A9", nullptr));
  const std::string path = folder + "\\" + name;
  EXPECT_EQ(failureOf([&] { platform::replaceWholeFile(path, "name \"x\"\r\n"); }), "");
  // The file must exist under the wide name, which shows the UTF-8 path was converted, not passed
  // through as bytes.
  EXPECT_NE(::GetFileAttributesW(L"Qu\u00E4ke \u03A9\\n\u00EFck-\u2605.cfg"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(platform::readFirstLine(path, 100), "name \"x\"");
  EXPECT_EQ(platform::fileKind(folder), platform::FileKind::Folder);
  EXPECT_EQ(platform::subdirectoryNames("."), std::vector<std::string>{folder});

  ASSERT_TRUE(platform::setCurrentDirectory(folder));
  // currentDirectory must give back the full path of the new folder in UTF-8.
  EXPECT_EQ(platform::currentDirectory(), dir.file(folder));
  // IoError resolves a bare name against the current directory, which is now the Unicode folder.
  EXPECT_EQ(platform::IoError(platform::kFileNotFound, "x.cfg").path(), dir.file(folder) + "\\x.cfg");
}

} // namespace
