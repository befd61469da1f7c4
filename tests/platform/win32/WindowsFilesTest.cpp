// The file layer's Windows calls, run under Wine on Linux and on a Windows runner.
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/DriveRoots.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/StartupDirectory.h"
#include "platform/TextFile.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <windows.h>

using platform::BinaryFile;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> folderEntries(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(fs::u8path(folder)))
    names.push_back(entry.path().filename().u8string());
  std::sort(names.begin(), names.end());
  return names;
}

DWORD attributesOf(const std::string &path) { return ::GetFileAttributesW(fs::u8path(path).c_str()); }

class WindowsFiles : public ::testing::Test {
protected:
  StartupDir dir;
};

TEST_F(WindowsFiles, NamesWindowsReadsAsAnotherAreRefusedBeforeAnythingIsTouched) {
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
  for (const auto &name : names) {
    EXPECT_EQ(failureOf([&] { BinaryFile::create(name); }), "Invalid filename") << name;
    EXPECT_EQ(failureOf([&] { BinaryFile::createNew(name); }), "Invalid filename") << name;
    EXPECT_EQ(failureOf([&] { BinaryFile::openExisting(name, BinaryFile::Access::Read); }), "Invalid filename") << name;
    EXPECT_EQ(failureOf([&] { platform::writeWholeFile(name, "name \"x\"\r\n"); }), "Invalid filename") << name;
  }
  EXPECT_TRUE(folderEntries(".").empty()) << "a refused name left a file behind";
}

TEST_F(WindowsFiles, NamesThatOnlyLookLikeDevicesAreFine) {
  for (const std::string name : {"CONSOLE.cfg", "nul0.cfg", "COM10.cfg", "LPT.cfg", "my.con", "a.b.c", ".hidden"}) {
    EXPECT_EQ(failureOf([&] { platform::writeWholeFile(name, "x"); }), "") << name;
    EXPECT_EQ(readFile(name), "x") << name;
  }
}

TEST_F(WindowsFiles, EachCauseGivesItsClassicMessage) {
  fs::create_directory("id1");
  writeFile("ro.cfg", "keep");
  makeReadOnly("ro.cfg");
  writeFile("short", std::string(10, 'x'));
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { BinaryFile::openExisting("absent.bmp", BinaryFile::Access::Read); }, "File not found"},
      {[] { BinaryFile::create("no-such-folder\\id1\\x"); }, "Invalid filename"},
      {[] { BinaryFile::openExisting("id1", BinaryFile::Access::Read); }, "Invalid filename"},
      {[] { BinaryFile::create("id1"); }, "Invalid filename"},
      {[] { BinaryFile::create(std::string(300, 'n')); }, "Invalid filename"},
      {[] { BinaryFile::openExisting("ro.cfg", BinaryFile::Access::ReadWrite); }, "File access denied"},
      {[] { BinaryFile::create("ro.cfg"); }, "File access denied"},
      {[] { platform::writeWholeFile("ro.cfg", "x"); }, "File access denied"},
      {[] { platform::writeWholeFile("id1", "x"); }, "Invalid filename"},
      {[] { platform::writeWholeFile("missing\\x.cfg", "x"); }, "Invalid filename"},
      {[] { BinaryFile::openExisting("short", BinaryFile::Access::Read).skip(11); }, "Read beyond end of file"},
      {[] { BinaryFile::openExisting("\\\\.\\NUL", BinaryFile::Access::Read); }, "File access denied"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(failureOf(cases[i].first), cases[i].second) << "case " << i;
  EXPECT_EQ(readFile("ro.cfg"), "keep");
}

TEST_F(WindowsFiles, AFileHeldWithoutSharingGivesTheSystemsOwnCode) {
  writeFile("held.cfg", "name \"old\"\r\n");
  HANDLE held = ::CreateFileW(L"held.cfg", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // A sharing violation is error 32, as it was in DOS.
  EXPECT_EQ(failureOf([] { BinaryFile::openExisting("held.cfg", BinaryFile::Access::Read); }), "I/O error 32");
  EXPECT_NE(failureOf([] { platform::writeWholeFile("held.cfg", "name \"new\"\r\n"); }), "");
  ::CloseHandle(held);
  EXPECT_EQ(readFile("held.cfg"), "name \"old\"\r\n");
  EXPECT_EQ(folderEntries("."), std::vector<std::string>{"held.cfg"});
}

TEST_F(WindowsFiles, AReplacedFileKeepsItsAttributesAndLeavesNoCopyBehind) {
  writeFile("nick.cfg", "name \"old nick\"\r\n");
  ASSERT_TRUE(::SetFileAttributesW(L"nick.cfg", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(failureOf([] { platform::writeWholeFile("nick.cfg", "name \"new\"\r\n"); }), "");
  EXPECT_EQ(readFile("nick.cfg"), "name \"new\"\r\n");
  EXPECT_TRUE(attributesOf("nick.cfg") & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(folderEntries("."), std::vector<std::string>{"nick.cfg"});

  EXPECT_EQ(failureOf([] { platform::writeWholeFile("fresh.cfg", "x"); }), "");
  EXPECT_EQ(readFile("fresh.cfg"), "x");
  EXPECT_FALSE(attributesOf("fresh.cfg") & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(WindowsFiles, AFileWithTwoNamesIsRewrittenInPlace) {
  writeFile("a.cfg", "name \"AB\"\r\n");
  if (!::CreateHardLinkW(L"b.cfg", L"a.cfg", nullptr))
    GTEST_SKIP() << "this file system takes no hard links";
  EXPECT_EQ(failureOf([] { platform::writeWholeFile("a.cfg", "name \"LONGER\"\r\n"); }), "");
  EXPECT_EQ(readFile("b.cfg"), "name \"LONGER\"\r\n");
  EXPECT_EQ(failureOf([] { platform::writeWholeFile("a.cfg", "name \"X\"\r\n"); }), "");
  EXPECT_EQ(readFile("b.cfg"), "name \"X\"\r\n");
}

TEST_F(WindowsFiles, ALinkIsRefusedAndWhatItPointsAtStaysAsItWas) {
  writeFile("real.cfg", "name \"old\"\r\n");
  // Wine answers yes and makes nothing; Windows needs developer mode or an administrator.
  if (!::CreateSymbolicLinkW(L"link.cfg", L"real.cfg", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      !(attributesOf("link.cfg") != INVALID_FILE_ATTRIBUTES &&
        (attributesOf("link.cfg") & FILE_ATTRIBUTE_REPARSE_POINT)))
    GTEST_SKIP() << "no symbolic links here";
  EXPECT_EQ(failureOf([] { platform::writeWholeFile("link.cfg", "name \"new\"\r\n"); }), "File access denied");
  EXPECT_EQ(readFile("real.cfg"), "name \"old\"\r\n");
}

TEST_F(WindowsFiles, PathsAreUtf8AndReachTheSystemAsWideCharacters) {
  const std::string folder = "Qu\xC3\xA4ke \xCE\xA9"; // "Quäke Ω"
  const std::string name = "n\xC3\xAF"
                           "ck-\xE2\x98\x85.cfg"; // "nïck-★.cfg"
  ASSERT_TRUE(::CreateDirectoryW(L"Qu\u00E4ke \u03A9", nullptr));
  const std::string path = folder + "\\" + name;
  EXPECT_EQ(failureOf([&] { platform::writeWholeFile(path, "name \"x\"\r\n"); }), "");
  EXPECT_NE(::GetFileAttributesW(L"Qu\u00E4ke \u03A9\\n\u00EFck-\u2605.cfg"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(platform::readFirstLine(path, 100), "name \"x\"");
  EXPECT_EQ(platform::fileKind(folder), platform::FileKind::Folder);
  EXPECT_EQ(platform::subdirectoryNames("."), std::vector<std::string>{folder});

  ASSERT_TRUE(platform::setCurrentDirectory(folder));
  EXPECT_EQ(platform::currentDirectory(), dir.file(folder));
  EXPECT_EQ(platform::IoError(platform::kFileNotFound, "x.cfg").path(), dir.file(folder) + "\\x.cfg");
}

TEST(WindowsPaths, LevelsAndChildrenUseDrivesAndBackslashes) {
  using platform::PathLevel;
  EXPECT_EQ(platform::pathLevels("C:\\Games\\Quake"),
            (std::vector<PathLevel>{{"C:\\", "C:\\"}, {"C:\\Games", "Games"}, {"C:\\Games\\Quake", "Quake"}}));
  EXPECT_EQ(platform::pathLevels("D:\\"), (std::vector<PathLevel>{{"D:\\", "D:\\"}}));
  EXPECT_EQ(
      platform::pathLevels("\\\\server\\share\\quake"),
      (std::vector<PathLevel>{{"\\\\server\\share\\", "\\\\server\\share\\"}, {"\\\\server\\share\\quake", "quake"}}));
  EXPECT_TRUE(platform::pathLevels("Games\\Quake").empty());
  EXPECT_TRUE(platform::isAbsolutePath("c:/quake"));
  EXPECT_FALSE(platform::isAbsolutePath("/quake"));
  EXPECT_EQ(platform::joinPath("C:\\", "Quake"), "C:\\Quake");
  EXPECT_EQ(platform::joinPath("C:\\Quake", "id1"), "C:\\Quake\\id1");
}

TEST(WindowsPaths, DriveRootsComeFromTheDriveMask) {
  EXPECT_EQ(platform::rootsFromDriveMask(0), std::vector<std::string>{});
  EXPECT_EQ(platform::rootsFromDriveMask(0b101), (std::vector<std::string>{"A:\\", "C:\\"}));
  EXPECT_EQ(platform::rootsFromDriveMask(1ul << 25), std::vector<std::string>{"Z:\\"});
  const auto roots = platform::mountedRoots();
  ASSERT_FALSE(roots.empty());
  EXPECT_NE(std::find(roots.begin(), roots.end(), "C:\\"), roots.end());
  EXPECT_EQ(platform::rootHolding("c:\\games\\quake", roots), "C:\\");
  EXPECT_EQ(platform::rootHolding("Q:\\quake", {"C:\\"}), "Q:\\");
}

TEST(WindowsPaths, TheUserFolderIsUnderAppData) {
  const std::string folder = platform::userFolder();
  const char *appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_EQ(folder, std::string(appData) + "\\Glyphnick");
}

} // namespace
