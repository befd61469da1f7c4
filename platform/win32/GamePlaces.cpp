// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePlaces.h"

#include "platform/Paths.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Win32Text.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Far more games than GOG Galaxy holds: the first of them are looked at.
constexpr std::size_t kMostGogGames = 1024;

// Read wide: the narrow environment is in the ANSI code page, and the paths here are UTF-8.
std::string environment(const wchar_t *name) {
  const wchar_t *value = ::_wgetenv(name);
  return value ? win32::utf8Of(value) : std::string();
}

// Steam's own folder as it wrote it in the registry: the user's, then the machine-wide one (32-bit
// Steam's key, seen from a 64-bit program, and the 64-bit one).
std::vector<std::string> registrySteamRoots() {
  return {win32::registryText(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath"),
          win32::registryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath"),
          win32::registryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam", L"InstallPath")};
}

// GOG's installers record each game's folder under GOG.com\Games\<product id>.
std::vector<std::string> registryGogFolders() {
  std::vector<std::string> folders;
  for (const wchar_t *games : {L"SOFTWARE\\WOW6432Node\\GOG.com\\Games", L"SOFTWARE\\GOG.com\\Games"})
    for (const std::wstring &id : win32::registrySubkeys(HKEY_LOCAL_MACHINE, games, kMostGogGames))
      folders.push_back(win32::registryText(HKEY_LOCAL_MACHINE, std::wstring(games) + L"\\" + id, L"path"));
  return folders;
}

void addFolder(std::vector<std::string> &folders, const std::string &value) {
  const std::string folder = registryFolder(value);
  if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
    folders.push_back(folder);
}

} // namespace

GamePlaces gamePlaces() {
  GamePlaces places;
  places.home = environment(L"USERPROFILE");
  places.dataHome = environment(L"LOCALAPPDATA");
  places.unixHome = false;
  for (const std::string &root : registrySteamRoots())
    addFolder(places.steamRoots, root);
  for (const wchar_t *programs : {L"ProgramFiles(x86)", L"ProgramFiles"}) {
    const std::string folder = environment(programs);
    if (folder.empty())
      continue;
    addFolder(places.steamRoots, folder + "\\Steam");
    places.gameFolders.push_back(folder + "\\GOG Galaxy\\Games\\Quake");
  }
  for (const std::string &folder : registryGogFolders())
    addFolder(places.gameFolders, folder);
  places.gameFolders.push_back("C:\\GOG Games\\Quake");
  places.gameFolders.push_back("C:\\Quake");
  return places;
}

} // namespace platform
