// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <string>
#include <string_view>
#include <vector>

namespace launch {

// The program names of the family's engines, as their releases are called (on Windows each with
// .exe after it).
const std::vector<std::string_view> &programNames(engine::Family family);

// Where an engine was found.
enum class Place { Path, GameFolder, Steam, Flatpak, Chosen };

// An engine Play can start: a program file, or a Flatpak app started through `flatpak run`.
struct FoundEngine {
  std::string name; // its program name, or the Flatpak app's id
  Place place = Place::Path;
  std::string program; // the program's full path, or the Flatpak app's id
  bool operator==(const FoundEngine &other) const {
    return name == other.name && place == other.place && program == other.program;
  }
};

// Where the search looks, in this order.
struct SearchPlaces {
  std::vector<std::string> pathFolders;          // PATH's folders
  std::string gameFolder;                        // "" for none
  std::vector<std::string> steamQuakeFolders;    // Steam's Quake folders
  std::vector<std::string> flatpakInstallations; // each holds app/<id>
  std::string flatpakProgram;                    // flatpak's own full path; "" when not installed
};

// The places of this process: its PATH, the game folder given, Steam's folders and the Flatpak
// installations.
SearchPlaces currentSearchPlaces(const std::string &gameFolder);

// The family's engines in the places: on PATH the first of each name, in programNames' order;
// then beside the game, in Steam's folders and among Flatpak apps, each program once. A file counts only when the
// system can start it; a Flatpak app only while flatpak itself is installed. Names are matched regardless of letter
// case beside the game and in Steam's folders (Windows' own names, a copy from a Windows drive), exactly on PATH. Reads
// only folder entries, within bounds; never throws.
std::vector<FoundEngine> findEngines(const SearchPlaces &places, engine::Family family);

// What the box says of where the search looked, one place a line.
std::string placesLooked(const SearchPlaces &places);

// The family whose console the engine reads its command line with: the one among whose program
// names its own begins (a Flatpak app by the last part of its id, without Windows' .exe), else
// `played`, the family Play plays.
engine::Family consoleFamily(const FoundEngine &engine, engine::Family played);

// The engine as the player knows it, for "Play in Quake with ezQuake": its own spelling for the
// known engines, a Flatpak app by its id, else its program's name.
std::string engineTitle(const FoundEngine &engine);

// How Options names an engine found: its name and where it is.
std::string describe(const FoundEngine &engine);

} // namespace launch
