// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefind/Surroundings.h"

namespace gamefind {

// Gives `path` with the home folder shortened to "~", as the status line shows it.
std::string shownPath(const std::string &path, const std::string &home) {
  if (home.empty() || home == "/" || path.compare(0, home.size(), home) != 0)
    return path;
  if (path.size() == home.size())
    return "~";
  // Only a whole folder name is shortened: with home "/home/a", "/home/a/x" gives "~/x", but
  // "/home/ab" is left as it is.
  return path[home.size()] == '/' ? "~" + path.substr(home.size()) : path;
}

} // namespace gamefind
