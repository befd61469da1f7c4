#include "platform/Paths.h"
#include "platform/AppError.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"

namespace platform {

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

bool isAbsolutePath(const std::string &path) { return !path.empty() && path.front() == '/'; }

std::string lastPart(const std::string &path) {
  const auto separator = path.find_last_of("/");
  return separator == std::string::npos || separator + 1 == path.size() ? path : path.substr(separator + 1);
}

std::string joinPath(const std::string &folder, const std::string &name) {
  if (!folder.empty() && folder.back() == '/')
    return folder + name;
  return folder + '/' + name;
}

std::string fullPath(const std::string &path) {
  if (path.empty() || path.front() == '/')
    return path;
  return joinPath(currentDirectory(), path);
}

} // namespace platform
