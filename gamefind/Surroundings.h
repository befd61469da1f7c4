// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GamePlaces.h"

#include <string>

namespace gamefind {

// Where a search for the game looks. Tests make their own, with a throw-away home.
using Surroundings = platform::GamePlaces;

// The surroundings of this process, from its environment.
inline Surroundings currentSurroundings() { return platform::gamePlaces(); }

// `path` with the home folder written as "~", as the status line shows it.
std::string shownPath(const std::string &path, const std::string &home);

} // namespace gamefind
