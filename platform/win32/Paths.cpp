// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include "platform/win32/Win32Text.h"

#include <algorithm>
#include <windows.h>

namespace platform {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\" for a drive, "\\server\share\" for a network share; none for a relative path.
std::string rootOf(const std::string &path) {
  if (path.size() >= 3 && path[1] == ':' && isSeparator(path[2]))
    return path.substr(0, 2) + '\\';
  if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
    std::size_t at = 2;
    for (int parts = 0; parts < 2; ++parts) {
      while (at < path.size() && !isSeparator(path[at]))
        ++at;
      if (at >= path.size() && parts == 0)
        return {};
      ++at;
    }
    std::string root = path.substr(0, std::min(at, path.size()));
    if (!isSeparator(root.back()))
      root += '\\';
    return root;
  }
  return {};
}

} // namespace

std::vector<PathLevel> pathLevels(const std::string &directory) {
  std::vector<PathLevel> levels;
  const std::string root = rootOf(directory);
  if (root.empty())
    return levels;
  levels.push_back({root, root});
  std::string::size_type start = root.size();
  while (start < directory.size()) {
    auto end = start;
    while (end < directory.size() && !isSeparator(directory[end]))
      ++end;
    if (end > start) {
      const std::string name = directory.substr(start, end - start);
      levels.push_back({joinPath(levels.back().path, name), name});
    }
    start = end + 1;
  }
  return levels;
}

bool isAbsolutePath(const std::string &path) { return !rootOf(path).empty(); }

std::string lastPart(const std::string &path) {
  const auto separator = path.find_last_of("/\\");
  return separator == std::string::npos || separator + 1 == path.size() ? path : path.substr(separator + 1);
}

std::string folderOf(const std::string &path) {
  const auto separator = path.find_last_of("/\\");
  if (separator == std::string::npos)
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
  // A root keeps its separator: "C:\", "\\server\share\".
  const std::string root = rootOf(path);
  return separator + 1 <= root.size() ? root : path.substr(0, separator);
}

char separator() { return '\\'; }

std::string nowhereFolder() { return "\\\\.\\NUL"; }

std::string joinPath(const std::string &folder, const std::string &name) {
  // A name that runs through folders ("steamapps/common/Quake") takes the system's separator
  // too, so that the paths shown and stored are written one way.
  std::string below = name;
  std::replace(below.begin(), below.end(), '/', '\\');
  if (!folder.empty() && isSeparator(folder.back()))
    return folder + below;
  return folder + '\\' + below;
}

namespace {

std::string systemFullPath(const std::string &path) {
  const auto wide = win32::wideOrNone(path);
  if (path.empty() || !wide)
    return path;
  const auto full = win32::grownText([&wide](wchar_t *buffer, unsigned long size) {
    return ::GetFullPathNameW(wide->c_str(), size, buffer, nullptr);
  });
  return full ? win32::utf8Of(*full) : path;
}

} // namespace

std::string fullPath(const std::string &path) {
  // Never throws: it runs while an error is being made. A path that is not UTF-8 is named as given.
  // Windows' own completion reads a device in the last name (con.cfg becomes \\.\con) and drops
  // its trailing dots and blanks: the folder is completed, and the name kept as it was given.
  const auto separator = path.find_last_of("/\\");
  if (path.empty() || (separator != std::string::npos && separator + 1 == path.size()) ||
      path.compare(0, 4, "\\\\?\\") == 0)
    return systemFullPath(path);
  std::string folder = ".", name = path;
  if (separator != std::string::npos) {
    folder = path.substr(0, separator + 1);
    name = path.substr(separator + 1);
  } else if (path.size() >= 2 && path[1] == ':') {
    folder = path.substr(0, 2);
    name = path.substr(2);
  }
  if (name == "." || name == "..")
    return systemFullPath(path);
  const std::string full = systemFullPath(folder);
  return full.empty() || full.back() == '\\' ? full + name : full + '\\' + name;
}

std::string plainPath(const std::string &path) {
  if (path.compare(0, 8, "\\\\?\\UNC\\") == 0)
    return "\\\\" + path.substr(8);
  // A drive's path only: \\?\Volume{...} has no other spelling.
  if (path.compare(0, 4, "\\\\?\\") == 0 && path.size() >= 7 && path[5] == ':' && path[6] == '\\')
    return path.substr(4);
  return path;
}

bool isPlainFileName(const std::string &name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

} // namespace platform
