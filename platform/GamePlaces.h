// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// Where this system keeps a user's files and installed games: where a search for the game looks.
struct GamePlaces {
  std::string home;
  // $XDG_DATA_HOME, or home/.local/share when it is unset (Windows: %LOCALAPPDATA%).
  std::string dataHome;
  // Steam folders outside the home (Windows' Program Files); each holds steamapps.
  std::vector<std::string> steamRoots;
  // Game folders that packages and installers use (/usr/share/games/quake, C:\Quake).
  std::vector<std::string> gameFolders;
};

// The places of this process's user, from its environment.
GamePlaces gamePlaces();

} // namespace platform
