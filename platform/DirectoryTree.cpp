// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DirectoryTree.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

unsigned char foldAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Case-blind order as the player knows it from Windows, then bytes, so that the order is total.
bool byName(const std::string &a, const std::string &b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i)
    if (foldAscii(a[i]) != foldAscii(b[i]))
      return foldAscii(a[i]) < foldAscii(b[i]);
  if (a.size() != b.size())
    return a.size() < b.size();
  return a < b;
}

} // namespace

std::vector<std::string> subdirectoryNames(const std::string &directory) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(fs::u8path(directory), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code statError;
    // Symbolic links to folders count as folders: games often live behind one.
    if (it->is_directory(statError))
      names.push_back(it->path().filename().u8string());
  }
  std::sort(names.begin(), names.end(), byName);
  return names;
}

std::vector<std::string> entryNames(const std::string &folder, std::size_t mostEntries) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(fs::u8path(folder), error);
  for (; !error && it != fs::directory_iterator() && names.size() < mostEntries; it.increment(error))
    names.push_back(it->path().filename().u8string());
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace platform
