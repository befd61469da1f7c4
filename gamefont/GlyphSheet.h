// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "gamefont/GameFont.h"

namespace gamefont {

// The character-set picture in the shipped picture's layout, each cell holding the game's glyph
// of that cell's code; cells without a code hold index 0, the background.
charset::GlyphPixels composeGlyphTable(const Conchars &conchars);

} // namespace gamefont
