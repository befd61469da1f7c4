// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "platform/BinaryFile.h"
#include "platform/OwnPicture.h"

#include <array>
#include <cstdint>
#include <string>

namespace preview {

inline constexpr char kScratchFile[] = "tilk2.bmp";
inline constexpr platform::OwnPictureSize kScratchPicture{8, 8};

// An 8 x 8 glyph as the bitmap stores it: bottom row first, each row left to right.
using GlyphBytes = std::array<std::uint8_t, 64>;

GlyphBytes glyphBytes(const charset::GlyphPixels &table, int column, int row);

// Stands in for a code that has no cell on the picture: a checkerboard in the palette's
// light grey, which no glyph of the font looks like.
GlyphBytes placeholderGlyph();

// Opens the scratch picture, never through a link, and reads it whole into `bytes`; fails before
// anything is written unless it is a regular file holding our 8 x 8 picture, size and headers.
platform::BinaryFile openScratchPicture(const std::string &path, platform::BinaryFile::Access access,
                                        std::string &bytes);

// Overwrites the 64 pixel bytes of the existing scratch picture in place, in one write. The file
// is never created, truncated or extended; its headers and palette stay as shipped.
void patchScratchPixels(const GlyphBytes &pixels, const std::string &path = kScratchFile);

void WriteScratchGlyph(const charset::GlyphPixels &table, int column, int row, const std::string &path = kScratchFile);
void BlankScratchGlyph(const std::string &path = kScratchFile);

} // namespace preview
