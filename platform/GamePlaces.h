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
  // Whether the home holds the places of Linux' Steam and engines (~/.steam, ~/.quakespasm,
  // ~/.var/app): never on Windows.
  bool unixHome = true;
};

// The folder a registry value names, with Windows' separators ("d:/steam" is d:\steam) and no
// separator after it; "" unless it is a whole Windows path (a drive letter with its colon and a
// separator, or \\server\share) of at most 32767 characters with no character Windows refuses
// in a name. Windows' rules on every system, as registry values are Windows' own.
std::string registryFolder(const std::string &value);

// The places of this process's user, from its environment.
GamePlaces gamePlaces();

} // namespace platform
