// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "gamefont/GameFont.h"

#include <vector>

namespace gamefont {

// A cell of the character-set picture that has a code, and where that code's glyph stands in a
// font's 16 x 16 grid of glyphs (code n: column n % 16, row n / 16).
struct GlyphCell {
  int column = 0;
  int row = 0;
  int glyphColumn = 0;
  int glyphRow = 0;
};

// Every cell of the picture that has a code, row by row: the one mapping from a font's glyphs to
// the picture's layout, whatever the glyphs' size.
const std::vector<GlyphCell> &glyphCells();

// The character-set picture in the shipped picture's layout, each cell holding the game's glyph
// of that cell's code; cells without a code hold index 0, the background.
charset::GlyphPixels composeGlyphTable(const Conchars &conchars);

} // namespace gamefont
