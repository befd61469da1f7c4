// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefind/Installations.h"

#include "gamefind/CaseFolder.h"
#include "gamefind/SteamLibraries.h"
#include "platform/DirectoryTree.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace gamefind {

namespace {

// Far more apps than anyone installs: the first of them by name are looked in.
constexpr std::size_t kMostFlatpakApps = 4096;
// A folder with more entries than this is not read to its end.
constexpr std::size_t kMostFlatpakEntries = 65536;

// Below a home: where Steam keeps itself on Linux, where engines keep the game there, and where
// players and launchers keep it on any system.
constexpr const char *kHomeSteamRoots[] = {".steam/steam", ".steam/root", ".local/share/Steam"};
constexpr const char *kUnixHomeGameFolders[] = {".quakespasm", ".ironwail", ".vkquake", ".darkplaces", ".ezquake"};
constexpr const char *kHomeGameFolders[] = {"quake", "GOG Games/Quake", "Games/Heroic/Quake"};

std::string steamQuake(const std::string &root) { return platform::joinPath(root, "steamapps/common/Quake"); }

void addSteam(const std::string &root, std::vector<std::string> &folders) {
  folders.push_back(steamQuake(root));
  for (const char *list : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"})
    for (const std::string &library : readSteamLibraries(platform::joinPath(root, list)))
      folders.push_back(steamQuake(library));
}

void addHome(const std::string &home, bool unixHome, std::vector<std::string> &folders) {
  if (unixHome) {
    for (const char *root : kHomeSteamRoots)
      addSteam(platform::joinPath(home, root), folders);
    for (const char *folder : kUnixHomeGameFolders)
      folders.push_back(platform::joinPath(home, folder));
  }
  for (const char *folder : kHomeGameFolders)
    folders.push_back(platform::joinPath(home, folder));
}

// A Flatpak app keeps its home in ~/.var/app/<id> and its data in data/ below that.
void addFlatpaks(const std::string &home, std::vector<std::string> &folders) {
  const std::string apps = platform::joinPath(home, ".var/app");
  std::vector<std::string> appHomes;
  for (const std::string &id : platform::entryNames(apps, kMostFlatpakEntries))
    appHomes.push_back(platform::joinPath(apps, id));
  // Sorted before the cut (entryNames sorts), so that which apps are looked in does not depend on
  // the order the folder happens to list them in.
  if (appHomes.size() > kMostFlatpakApps)
    appHomes.resize(kMostFlatpakApps);
  for (const std::string &appHome : appHomes) {
    addHome(appHome, true, folders);
    for (const char *folder : {"data/quake", "data/quakespasm", "data/ironwail", "data/vkquake", "data/darkplaces"})
      folders.push_back(platform::joinPath(appHome, folder));
  }
}

} // namespace

std::string realFolder(const std::string &folder) {
  std::error_code error;
  const auto canonical = std::filesystem::canonical(std::filesystem::u8path(folder), error);
  return error ? folder : canonical.u8string();
}

std::vector<std::string> candidateFolders(const Surroundings &places) {
  std::vector<std::string> folders;
  if (!places.home.empty())
    addHome(places.home, places.unixHome, folders);
  if (!places.dataHome.empty())
    addSteam(platform::joinPath(places.dataHome, "Steam"), folders);
  for (const std::string &root : places.steamRoots)
    addSteam(root, folders);
  folders.insert(folders.end(), places.gameFolders.begin(), places.gameFolders.end());
  if (!places.home.empty() && places.unixHome)
    addFlatpaks(places.home, folders);
  return folders;
}

std::vector<std::string> steamQuakeFolders(const Surroundings &places) {
  std::vector<std::string> folders;
  if (!places.home.empty() && places.unixHome)
    for (const char *root : kHomeSteamRoots)
      addSteam(platform::joinPath(places.home, root), folders);
  if (!places.dataHome.empty())
    addSteam(platform::joinPath(places.dataHome, "Steam"), folders);
  for (const std::string &root : places.steamRoots)
    addSteam(root, folders);
  return folders;
}

std::vector<std::string> findInstallations(const Surroundings &places) {
  std::vector<std::string> found;
  std::vector<std::string> seen;
  for (const std::string &folder : candidateFolders(places)) {
    if (!holdsGame(folder))
      continue;
    const std::string id = realFolder(folder);
    if (std::find(seen.begin(), seen.end(), id) != seen.end())
      continue;
    seen.push_back(id);
    found.push_back(id);
  }
  return found;
}

} // namespace gamefind
