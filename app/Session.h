#pragma once

#include "charset/GlyphTable.h"
#include "nick/NickString.h"

#include <string>
#include <vector>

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
  // Nick as last shown in the preview strip; equal to Nick between handlers.
  nick::NickString ShownNick;
  charset::GlyphPixels GlyphTable;
  // The current directory at start-up, where the program's own files live.
  std::string StartDir;
  StartupReport startup;
};
