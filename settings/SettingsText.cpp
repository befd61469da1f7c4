// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsText.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace settings {

// A file that does not exist reads as empty, so a first run can still write one. Any other read
// failure gives none, and the file is then left alone.
std::optional<std::string> readOwnSettings(const std::string &path) {
  std::string bytes;
  try {
    bytes = platform::readUpTo(path, kLargestSettingsFile);
  } catch (const platform::IoError &error) {
    if (error.code() == platform::kFileNotFound)
      return std::string();
    return std::nullopt;
  }
  // The size is checked again on what readUpTo returned. Any NUL byte also marks the file as not
  // ours.
  if (bytes.size() > kLargestSettingsFile || bytes.find('\0') != std::string::npos)
    return std::nullopt;
  return bytes;
}

// CR LF is stepped over as one line end, so "x\r\ny" gives two lines and no blank one between
// them. Example: end is 1, compare matches "\r\n", and start becomes 3.
std::vector<std::string> settingsLines(const std::string &bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    const std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Empty lines and lines of spaces alone are dropped here; a tab counts as content.
    if (line.find_first_not_of(' ') != std::string::npos)
      lines.push_back(line);
    if (end == std::string::npos)
      break;
    // A lone CR or a lone LF steps one byte.
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string notOursNote(const std::string &path) {
  // Only the last part of the path is named, not the whole path.
  return platform::lastPart(path) + " is not a settings file of Glyphnick's: left as it is";
}

} // namespace settings
