/*
 * Splits a Windows path into its chain of folders from the root down, and tells absolute paths
 * from relative ones by whether a drive or share root can be found. rootOf is the one test both
 * rely on; childPath joins each new level onto the one above it, adding a backslash only where the
 * parent lacks a separator.
 */
#include "platform/DirectoryTree.h"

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
      // A share with no name after the server gives no root, so "\\server" alone counts as
      // relative.
      if (at >= path.size() && parts == 0)
        return {};
      ++at;
    }
    // Example: for "\\srv\sh" the second scan runs past the end, min clips it to the path's
    // length, and a backslash is appended to give "\\srv\sh\".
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
  // The root is its own first level, as both path and name.
  levels.push_back({root, root});
  std::string::size_type start = root.size();
  while (start < directory.size()) {
    auto end = start;
    while (end < directory.size() && !isSeparator(directory[end]))
      ++end;
    // Empty names from doubled or trailing separators are skipped: "C:\a\\b\" gives the levels
    // C:\, a and b.
    if (end > start) {
      const std::string name = directory.substr(start, end - start);
      levels.push_back({childPath(levels.back().path, name), name});
    }
    start = end + 1;
  }
  return levels;
}

bool isAbsolutePath(const std::string &path) { return !rootOf(path).empty(); }

std::string childPath(const std::string &directory, const std::string &name) {
  if (!directory.empty() && isSeparator(directory.back()))
    return directory + name;
  return directory + '\\' + name;
}

} // namespace platform
