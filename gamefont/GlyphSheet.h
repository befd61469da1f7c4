#pragma once

#include "gamefont/GameFont.h"
#include "picker/GlyphTable.h"

namespace gamefont {

// The character-set picture in the shipped picture's layout, each cell holding the game's glyph
// of that cell's code; cells without a code hold index 0, the background.
picker::GlyphPixels composeGlyphTable(const Conchars &conchars);

} // namespace gamefont
