#include "platform/GamePlaces.h"

#include "platform/Paths.h"

#include <cstdlib>

namespace platform {

namespace {

std::string environment(const char *name) {
  const char *value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

} // namespace

GamePlaces gamePlaces() {
  GamePlaces places;
#ifdef _WIN32
  places.home = environment("USERPROFILE");
  places.dataHome = environment("LOCALAPPDATA");
  for (const char *programs : {"ProgramFiles(x86)", "ProgramFiles"}) {
    const std::string folder = environment(programs);
    if (folder.empty())
      continue;
    places.steamRoots.push_back(folder + "\\Steam");
    places.gameFolders.push_back(folder + "\\GOG Galaxy\\Games\\Quake");
  }
  places.gameFolders.push_back("C:\\GOG Games\\Quake");
  places.gameFolders.push_back("C:\\Quake");
#else
  places.home = environment("HOME");
  places.dataHome = environment("XDG_DATA_HOME");
  if (places.dataHome.empty() && !places.home.empty())
    places.dataHome = joinPath(places.home, ".local/share");
  places.gameFolders.push_back("/usr/share/games/quake");
#endif
  return places;
}

} // namespace platform
