// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/GameFolder.h"
#include "settings/Settings.h"
#include "support/TestFiles.h"

#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// holdsId1 is true for an id1 folder in any letter case, with or without a trailing slash, or
// through a link to a folder. It is false for a file named id1, a dangling link, a missing folder
// or an empty path.
TEST(GameFolder, Id1IsAFolderInAnyLetterCaseFollowingLinks) {
  StartupDir dir;
  fs::create_directories(dir.file("quake/id1"));
  // Steam's original copy spells it ID1.
  fs::create_directories(dir.file("upper/ID1"));
  fs::create_directories(dir.file("file"));
  writeFile(dir.file("file/id1"), "");
  fs::create_directories(dir.file("linked"));
  fs::create_directory_symlink(dir.file("quake/id1"), dir.file("linked/id1"));
  fs::create_directories(dir.file("dangling"));
  fs::create_directory_symlink(dir.file("nowhere"), dir.file("dangling/id1"));
  const std::vector<std::pair<std::string, bool>> cases = {
      {dir.file("quake"), true}, {dir.file("quake/"), true},    {dir.file("linked"), true}, {dir.file("upper"), true},
      {dir.file("file"), false}, {dir.file("dangling"), false}, {dir.file("gone"), false},  {"", false},
  };
  for (const auto &[folder, holds] : cases)
    EXPECT_EQ(settings::holdsId1(folder), holds) << folder;
}

// startingFolder uses the first line of tilk.set only when it names an existing absolute folder.
// In every other case it returns the fallback: a missing path, a file, a relative path, a drive
// path on POSIX, or a blank line.
TEST(GameFolder, TheListStartsAtTheStoredFolderOnlyWhileItIsAnExistingAbsoluteFolder) {
  StartupDir dir;
  settings::current().reload();
  fs::create_directories(dir.file("quake"));
  writeFile(dir.file("file"), "");
  const std::string fallback = "/start";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir.file("quake") + "\r\n", dir.file("quake")},
      {"/\r\n", "/"},
      {dir.file("quake") + "\r\nsecond line\r\n", dir.file("quake")},
      {dir.file("gone") + "\r\n", fallback},
      {dir.file("file") + "\r\n", fallback},
      {"quake\r\n", fallback},
      {"C:\\QUAKE\r\n", fallback},
      {"\r\n", fallback},
  };
  EXPECT_EQ(settings::startingFolder(fallback), fallback) << "no settings file";
  for (const auto &[content, start] : cases) {
    writeFile(dir.file("tilk.set"), content);
    settings::current().reload();
    EXPECT_EQ(settings::startingFolder(fallback), start) << content;
  }
  // tilk.set is removed and settings reloaded before a folder of that name takes its place.
  // Reading that folder as settings must also give the fallback.
  fs::remove(dir.file("tilk.set"));
  settings::current().reload();
  fs::create_directory(dir.file("tilk.set"));
  settings::current().reload();
  EXPECT_EQ(settings::startingFolder(fallback), fallback) << "a folder named tilk.set";
}

} // namespace
