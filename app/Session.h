#pragma once

#include "charset/GlyphTable.h"
#include "nick/NickString.h"

#include <string>

// The state that the windows share for the life of the process.
struct Session {
  nick::NickString Nick;
  charset::GlyphPixels GlyphTable;
};
