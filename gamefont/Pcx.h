// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/RgbPalette.h"
#include "gamefont/RgbaImage.h"

#include <string>

namespace gamefont {

// Reads an 8-bit run-length PCX with its 256-colour palette at the end, as the engines load
// charsets: palette index 255 is clear. Throws FontError for any other PCX, one cut short, one
// claiming sides no charset has, or a run running past the picture's end.
RgbaImage readPcx(const std::string &bytes, const std::string &name);

// Reads a picture lump: a 32-bit width and height, then as many palette indices; or 16384 bytes
// alone, the 128 x 128 CONCHARS lump as a file. Indices are coloured from `palette`, and
// `clearIndex` is clear.
RgbaImage readLmp(const std::string &bytes, const std::string &name, const charset::RgbPalette &palette,
                  int clearIndex);

// 128 x 128 palette indices (CONCHARS) coloured from `palette`, `clearIndex` clear.
RgbaImage colourIndices(const std::uint8_t *indices, int width, int height, const charset::RgbPalette &palette,
                        int clearIndex);

} // namespace gamefont
