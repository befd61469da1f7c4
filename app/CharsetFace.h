// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "charset/RgbPalette.h"
#include "gamefont/RgbaImage.h"

#include <QImage>
#include <string>

namespace app {

// A charset picture of 16 x 16 glyphs of any size, made into what the window shows and writes.

// The character-set picture in Glyphnick's layout of 16 x 15 cells, each glyph at its own size,
// its alpha laid over the console's black. Its colour table carries `palette`, the colours the
// game view fills the player's boxes with.
QImage charsetPicture(const gamefont::RgbaImage &image, const charset::RgbPalette &palette);

// The glyph table that tilk2.bmp is written from, out of the picture charsetPicture made: each
// glyph reduced to 8 x 8 (each pixel the mean of the pixels it covers) and given the nearest
// colour of `palette`; black stays index 0.
charset::GlyphPixels reducedGlyphTable(const QImage &picture, const charset::RgbPalette &palette);

// A PNG or JPEG charset decoded by Qt, its size checked before it is decoded. Throws
// gamefont::FontError naming the file.
gamefont::RgbaImage decodeCharsetImage(const std::string &bytes, const std::string &name);

} // namespace app
