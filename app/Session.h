#pragma once

#include "charset/GlyphTable.h"
#include "nick/NickString.h"

#include <string>

// The state that the windows share for the life of the process.
struct Session {
  nick::NickString Nick;
  // Nick as last shown in the preview strip; equal to Nick between handlers.
  nick::NickString ShownNick;
  charset::GlyphPixels GlyphTable;
  // The current directory at start-up, where the program's own files live.
  std::string StartDir;
};
