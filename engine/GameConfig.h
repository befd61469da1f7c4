// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <string>

namespace engine {

// The config the family's engine starts from for the game in `gameFolder`: the one below the game
// folder, or the engine's own in the home folder (Debian's Quakespasm and DarkPlaces keep theirs
// there), whichever was written last, since each engine writes its config when it quits; for
// ezQuake its home folder's whenever there is one, as its start-up loads that first. The one
// below the game folder when neither exists, so that the message names what is missing.
std::string gameConfigPath(Family family, const std::string &gameFolder, const std::string &home);

} // namespace engine
