// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// One level of an open directory's path: the directory itself and the name shown for it.
struct PathLevel {
  std::string path;
  std::string name;
  bool operator==(const PathLevel &other) const { return path == other.path && name == other.name; }
};

// Every level of an absolute path from the root down, the root first ("/", or a drive such as
// C:\ on Windows). Paths are bytes as the system gives them (UTF-8 on Windows); nothing is decoded.
std::vector<PathLevel> pathLevels(const std::string &directory);

// The subdirectories of `directory`, hidden ones included, sorted by name without regard to
// ASCII case. Whatever cannot be read is left out; this never throws.
std::vector<std::string> subdirectoryNames(const std::string &directory);

} // namespace platform
