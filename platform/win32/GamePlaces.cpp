// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePlaces.h"

#include "platform/win32/Win32Text.h"

#include <cstdlib>

namespace platform {

namespace {

// Read wide: the narrow environment is in the ANSI code page, and the paths here are UTF-8.
std::string environment(const wchar_t *name) {
  const wchar_t *value = ::_wgetenv(name);
  return value ? win32::utf8Of(value) : std::string();
}

} // namespace

GamePlaces gamePlaces() {
  GamePlaces places;
  places.home = environment(L"USERPROFILE");
  places.dataHome = environment(L"LOCALAPPDATA");
  for (const wchar_t *programs : {L"ProgramFiles(x86)", L"ProgramFiles"}) {
    const std::string folder = environment(programs);
    if (folder.empty())
      continue;
    places.steamRoots.push_back(folder + "\\Steam");
    places.gameFolders.push_back(folder + "\\GOG Galaxy\\Games\\Quake");
  }
  places.gameFolders.push_back("C:\\GOG Games\\Quake");
  places.gameFolders.push_back("C:\\Quake");
  return places;
}

} // namespace platform
