#pragma once

#include "picker/GlyphTable.h"
#include "preview/NickString.h"

#include <string>

// The state that the windows share for the life of the process.
struct Session {
  preview::NickString Nick;
  // Nick as last shown in the preview strip; equal to Nick between handlers.
  preview::NickString ShownNick;
  picker::GlyphPixels GlyphTable;
  // The current directory at start-up, where the program's own files live.
  std::string StartDir;
};
