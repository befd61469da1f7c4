/*
 * Splits an absolute path into its levels, each pairing the path so far with its last name. Joins
 * a folder and a name with exactly one slash between them.
 */
#include "platform/DirectoryTree.h"

namespace platform {

// Empty parts from doubled or trailing slashes are skipped: "/a//b/" gives "/", "/a" and "/a/b".
std::vector<PathLevel> pathLevels(const std::string &directory) {
  std::vector<PathLevel> levels;
  // A relative or empty path yields no levels at all.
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
      levels.push_back({childPath(levels.back().path, name), name});
    }
    start = end + 1;
  }
  return levels;
}

bool isAbsolutePath(const std::string &path) { return !path.empty() && path.front() == '/'; }

std::string childPath(const std::string &directory, const std::string &name) {
  if (!directory.empty() && directory.back() == '/')
    return directory + name;
  return directory + '/' + name;
}

} // namespace platform
