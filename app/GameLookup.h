// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefind/Surroundings.h"
#include "settings/GameFolder.h"

#include <QString>
#include <string>
#include <vector>

namespace app {

// What the first look for the game gives the window.
struct GameLookup {
  // The installations found; empty when a usable folder is stored, or none was found.
  std::vector<std::string> found;
  // What the status line says about it; empty when a usable folder is stored.
  QString status;
  // The folder found, whole, when one is used.
  QString toolTip;
  // That folder as the status line shows it, ~ for the home folder.
  QString shownFolder;
};

// With no usable game folder stored, looks for Quake where it is usually installed. A single
// installation is what `gameFolder` uses from now on (but stored only by Ok or a save); several
// are left for Options to offer. Nothing is written.
GameLookup lookForGame(const gamefind::Surroundings &places, settings::GameFolder &gameFolder);

} // namespace app
