// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePlaces.h"

#include "platform/Paths.h"

#include <cstdlib>

namespace platform {

namespace {

// An unset variable reads as empty.
std::string environment(const char *name) {
  const char *value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

} // namespace

GamePlaces gamePlaces() {
  GamePlaces places;
  places.home = environment("HOME");
  places.dataHome = environment("XDG_DATA_HOME");
  // When XDG_DATA_HOME is unset or empty, the data home falls back to $HOME/.local/share; with
  // neither set it stays empty.
  if (places.dataHome.empty() && !places.home.empty())
    places.dataHome = joinPath(places.home, ".local/share");
  places.gameFolders.push_back("/usr/share/games/quake");
  return places;
}

} // namespace platform
