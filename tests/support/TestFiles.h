// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Helpers for suites that need no Qt: files, a throw-away start-up directory, the pictures.
namespace testing_support {

// The message of the error an operation fails with, or "" when it succeeds.
std::string failureOf(const std::function<void()> &operation);

// Paths are UTF-8 on every system, as the file layer takes them.
std::string readFile(const std::string &path);

// `path` written with the system's separator, as Glyphnick shows a path below the game folder.
std::string withSystemSeparators(std::string path);
void writeFile(const std::string &path, const std::string &bytes);
bool exists(const std::string &path);
// The names in a folder, sorted.
std::vector<std::string> entries(const std::string &folder);
// A nick of these bytes, as picking them one by one would make it.
nick::NickString nickOf(const std::string &bytes);
void makeReadOnly(const std::string &path);
// Removes a file, a read-only one too: Windows refuses to delete those as they stand.
void removeFile(const std::string &path);

// A fresh directory made current for one test: the start-up directory of a test's Glyphnick.
class StartupDir {
public:
  StartupDir();
  ~StartupDir();
  const std::string &path() const { return path_; }
  // `name` inside the directory; its slashes become the system's separator.
  std::string file(const std::string &name) const;

private:
  std::string previous_;
  std::string path_;
};

// The shipped pictures, as the build made them.
std::string shippedCharset();
std::string shippedScratch();
// The 64 pixel bytes of the scratch picture in the current directory, bottom row first.
std::string scratchPixels();

// The pixel byte the fixture charset holds at (x, y): every cell has its own pattern and no row
// of a cell repeats another, so a wrong cell or a flipped glyph cannot pass.
std::uint8_t fixturePixel(int x, int y);
// A character-set picture with the shipped headers and fixturePixel's pixels.
std::string fixtureCharset();
// The start-up folder as it ships: fixture charset (or the shipped one) and the blank scratch picture.
void installProgramFiles(const StartupDir &dir, bool withCharset = true);

} // namespace testing_support
