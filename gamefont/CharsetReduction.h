// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "charset/RgbPalette.h"
#include "gamefont/RgbaImage.h"

namespace gamefont {

// A charset picture of 16 x 16 glyphs of any size, made into what the window shows and what
// tilk2.bmp is written from.

// The charset in Glyphnick's layout of 16 x 15 cells, each glyph at its own size, its alpha laid
// over the console's black (every pixel opaque); cells without a code stay black.
RgbaImage charsetOverBlack(const RgbaImage &image);

// The glyph table that tilk2.bmp is written from, out of what charsetOverBlack made: each glyph
// reduced to 8 x 8 (each pixel the mean of the pixels it covers) and given the nearest colour of
// `palette`; nearly black is index 0, the background.
charset::GlyphPixels reducedGlyphTable(const RgbaImage &overBlack, const charset::RgbPalette &palette);

} // namespace gamefont
