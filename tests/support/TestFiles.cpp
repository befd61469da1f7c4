// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFiles.h"

#include "charset/GlyphTable.h"
#include "platform/AppError.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

// Only platform::AppError is caught; any other exception escapes to the test. An error whose
// message is empty looks the same as success.
std::string failureOf(const std::function<void()> &operation) {
  try {
    operation();
  } catch (const platform::AppError &error) {
    return error.what();
  }
  return "";
}

std::string readFile(const std::string &path) {
  // Binary mode keeps the bytes as stored, with no newline translation on Windows.
  std::ifstream in(fs::u8path(path), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Only forward slashes are replaced; backslashes already in `path` stay as they are.
std::string withSystemSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '/', platform::separator());
  return path;
}

void writeFile(const std::string &path, const std::string &bytes) {
  // trunc drops any earlier content; a failed open or write is not reported.
  std::ofstream out(fs::u8path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> entries(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(fs::u8path(folder)))
    names.push_back(entry.path().filename().u8string());
  // Sorting makes the result independent of the order the directory iterator yields names in.
  std::sort(names.begin(), names.end());
  return names;
}

nick::NickString nickOf(const std::string &bytes) {
  nick::NickString nick;
  for (char c : bytes)
    nick.append(static_cast<std::uint8_t>(c));
  return nick;
}

bool exists(const std::string &path) { return platform::entryKind(path) != platform::FileKind::Missing; }

void makeReadOnly(const std::string &path) {
  // Replaces every permission bit, so write and execute are dropped for everyone.
  fs::permissions(fs::u8path(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

void removeFile(const std::string &path) {
  std::error_code error;
  // Write permission comes back first so the removal can go through; the error_code overload keeps
  // a missing file from throwing here.
  fs::permissions(fs::u8path(path), fs::perms::owner_write, fs::perm_options::add, error);
  fs::remove(fs::u8path(path));
}

StartupDir::StartupDir() : previous_(platform::currentDirectory()) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (;;) {
    // Names are drawn at random from below 1000000000; a clash with an existing folder just draws
    // again.
    const fs::path candidate = fs::temp_directory_path() / ("glyphnick-test-" + std::to_string(random() % 1000000000));
    // create_directory answers false for a folder that already exists: another test's.
    if (fs::create_directory(candidate)) {
      path_ = candidate.u8string();
      break;
    }
  }
  // The directory becomes current only once it surely exists and is this object's own.
  platform::setCurrentDirectory(path_);
}

std::string StartupDir::file(const std::string &name) const {
  // make_preferred turns the slashes in `name` into the system's separator before joining.
  return (fs::u8path(path_) / fs::u8path(name).make_preferred()).u8string();
}

StartupDir::~StartupDir() {
  // The old directory is restored first, so the process no longer stands inside the tree it
  // removes.
  platform::setCurrentDirectory(previous_);
  std::error_code ignored;
  // Read-only files and folders inside must not keep the tree alive.
  for (auto &entry : fs::recursive_directory_iterator(fs::u8path(path_), ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  // Removal failures are swallowed through `ignored`, as a destructor must not throw.
  fs::remove_all(fs::u8path(path_), ignored);
}

std::string shippedCharset() { return readFile(GLYPHNICK_SHIPPED_CHARSET); }
std::string shippedScratch() { return readFile(GLYPHNICK_SHIPPED_SCRATCH); }
// Reads tilk2.bmp from the current directory, so it expects a StartupDir with installProgramFiles
// already run.
std::string scratchPixels() { return readFile("tilk2.bmp").substr(charset::kPixelDataOffset, 64); }

std::uint8_t fixturePixel(int x, int y) {
  // Cells are 8 by 8 pixels, 16 to a row. For (10, 19): cell = 2*16 + 1 = 33, value = 1 + 33 + 7*3
  // + 3*2 = 61; the cast wraps sums past 255.
  const int cell = (y / 8) * 16 + x / 8;
  return static_cast<std::uint8_t>(1 + cell + 7 * (y % 8) + 3 * (x % 8));
}

std::string fixtureCharset() {
  using namespace charset;
  // The shipped file supplies every header byte; only the pixels are replaced.
  std::string bytes = shippedCharset().substr(0, kPixelDataOffset);
  for (int fileRow = 0; fileRow < kPictureHeight; ++fileRow)
    for (int x = 0; x < kPictureWidth; ++x)
      bytes.push_back(static_cast<char>(fixturePixel(x, kPictureHeight - 1 - fileRow)));
  return bytes;
}

void installProgramFiles(const StartupDir &dir, bool withCharset) {
  if (withCharset)
    writeFile(dir.file("tilk.bmp"), fixtureCharset());
  writeFile(dir.file("tilk2.bmp"), shippedScratch());
}

} // namespace testing_support
