// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefind/Surroundings.h"

#include <string>
#include <vector>

namespace gamefind {

// Every folder where a Quake installation may be, in the order they are tried: Steam's own
// folders and the libraries its libraryfolders.vdf lists, GOG, the packaged game, the engines'
// per-user folders, and the same inside each Flatpak app's home (~/.var/app/<id>); the Linux
// places of a home only where `places.unixHome` says it has them.
std::vector<std::string> candidateFolders(const Surroundings &places);

// Steam's Quake folders (steamapps/common/Quake) in every Steam folder and library it lists,
// whether or not they exist; players put their engines there too.
std::vector<std::string> steamQuakeFolders(const Surroundings &places);

// The candidates that hold the game (an id1 folder with pak0.pak, in any letter case), each
// installation once however many ways lead to it, and named where it really is (realFolder), so
// that every window names one install by one path. Reads only folder entries and Steam's
// library lists, within bounds; never throws for what it finds on disk.
std::vector<std::string> findInstallations(const Surroundings &places);

// The folder with every link on the way resolved (~/.steam/steam leads to ~/.local/share/Steam):
// the same folder reached two ways is one, and the player sees where it really is. The folder as
// given when it cannot be resolved.
std::string realFolder(const std::string &folder);

} // namespace gamefind
