// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "platform/BinaryFile.h"
#include "platform/OwnPicture.h"

#include <array>
#include <cstdint>
#include <string>

namespace scratch {

inline constexpr char kScratchFile[] = "tilk2.bmp";
inline constexpr platform::OwnPictureSize kScratchPicture{8, 8};

// An 8 x 8 glyph as the bitmap stores it: bottom row first, each row left to right.
using GlyphBytes = std::array<std::uint8_t, 64>;

GlyphBytes glyphBytes(const charset::GlyphPixels &table, int column, int row);

// Stands in for a code that has no cell on the picture: a checkerboard in the palette's
// light grey, which no glyph of the font looks like.
GlyphBytes placeholderGlyph();
// Every cell of the table as the placeholder: what picks show while the character set's own
// picture could not be read, so that no pick looks like a blank glyph.
void fillWithPlaceholders(charset::GlyphPixels &table);

// The whole scratch picture as it stands on disk after a patch: headers, palette, then pixels.
using ScratchPicture = std::string;

// Opens the scratch picture, never through a link, and reads its headers and palette into
// `headers`, leaving the file at its pixels; fails before anything is written unless it is a
// regular file holding our 8 x 8 picture, size and headers.
platform::BinaryFile openScratchPicture(const std::string &path, platform::BinaryFile::Access access,
                                        std::string &headers);

// Overwrites the 64 pixel bytes of the existing scratch picture in place, in one write, and
// returns the picture as it now stands. The file is never created, truncated or extended; its
// headers and palette stay as they are.
ScratchPicture patchScratchPixels(const GlyphBytes &pixels, const std::string &path = kScratchFile);

ScratchPicture WriteScratchGlyph(const charset::GlyphPixels &table, int column, int row,
                                 const std::string &path = kScratchFile);
ScratchPicture BlankScratchGlyph(const std::string &path = kScratchFile);

} // namespace scratch
