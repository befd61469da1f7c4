#pragma once

#include <string>
#include <vector>

namespace gamefind {

// Where a search for the game looks: the user's home and data folders, and the places that do
// not depend on the user. Tests make their own, with a throw-away home.
struct Surroundings {
  std::string home;
  // $XDG_DATA_HOME, or home/.local/share when it is unset.
  std::string dataHome;
  // Steam folders outside the home (Windows' Program Files); each holds steamapps.
  std::vector<std::string> steamRoots;
  // Game folders that packages and installers use (/usr/share/games/quake, C:\Quake).
  std::vector<std::string> gameFolders;
};

// The surroundings of this process, from its environment.
Surroundings currentSurroundings();

// `path` with the home folder written as "~", as the status line shows it.
std::string shownPath(const std::string &path, const std::string &home);

} // namespace gamefind
