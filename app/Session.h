// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "nick/NickString.h"
#include "settings/GameFolder.h"

#include <string>
#include <vector>

namespace app {

// How the start-up folder was found and made ready.
struct StartupReport {
  // False once an error box has told why Glyphnick's own files have no folder: nothing more is
  // said about the files in it.
  bool ownFilesAvailable = true;
  // Per-user pictures that were broken and are the shipped ones again.
  std::vector<std::string> repaired;
};

// The state that the windows share for the life of the process.
struct Session {
  nick::NickString Nick;
  charset::GlyphPixels GlyphTable;
  settings::GameFolder gameFolder;
  StartupReport startup;
};

} // namespace app
