// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include "platform/CurrentDirectory.h"

namespace platform {

char separator() { return '/'; }

std::string nowhereFolder() { return "/dev/null"; }

// Adds a slash only where `folder` does not end in one: "/" and "a" give "/a", and so does an
// empty folder.
std::string joinPath(const std::string &folder, const std::string &name) {
  if (!folder.empty() && folder.back() == '/')
    return folder + name;
  return folder + '/' + name;
}

// A path with no slash, or one ending in a slash, is returned whole: "a/b/" stays "a/b/".
std::string lastPart(const std::string &path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
}

// A bare name lies in ".", and a name just under the root lies in "/": "/a" gives "/", "a/b" gives
// "a".
std::string folderOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool isAbsolutePath(const std::string &path) { return !path.empty() && path.front() == '/'; }

std::string plainPath(const std::string &path) { return path; }

// Relative paths get the current directory put in front; empty and absolute paths come back
// unchanged.
std::string fullPath(const std::string &path) {
  if (path.empty() || path.front() == '/')
    return path;
  return joinPath(currentDirectory(), path);
}

// Turns down "." and "..", which name folders rather than a new entry, and any name with a slash.
bool isPlainFileName(const std::string &name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// A relative or empty path gives no levels; otherwise empty parts are skipped, so "/a//b" gives
// "/", "/a" and "/a/b".
std::vector<PathLevel> pathLevels(const std::string &directory) {
  std::vector<PathLevel> levels;
  if (directory.empty() || directory.front() != '/')
    return levels;
  levels.push_back({"/", "/"});
  std::string::size_type start = 1;
  while (start < directory.size()) {
    auto end = directory.find('/', start);
    if (end == std::string::npos)
      end = directory.size();
    if (end > start) {
      const std::string name = directory.substr(start, end - start);
      levels.push_back({joinPath(levels.back().path, name), name});
    }
    start = end + 1;
  }
  return levels;
}

} // namespace platform
