#pragma once

#include "charset/GlyphTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace preview {

inline constexpr char kScratchFile[] = "tilk2.bmp";

// An 8 x 8 glyph as the bitmap stores it: bottom row first, each row left to right.
using GlyphBytes = std::array<std::uint8_t, 64>;

GlyphBytes glyphBytes(const charset::GlyphPixels &table, int column, int row);

// Stands in for a code that has no cell on the picture: a checkerboard in the palette's
// light grey, which no glyph of the font looks like.
GlyphBytes placeholderGlyph();

// Overwrites the 64 pixel bytes of the existing scratch picture in place. The file is never
// created, truncated or extended; its headers and palette stay as shipped.
void patchScratchPixels(const GlyphBytes &pixels, const std::string &path = kScratchFile);

void WriteScratchGlyph(const charset::GlyphPixels &table, int column, int row, const std::string &path = kScratchFile);
void BlankScratchGlyph(const std::string &path = kScratchFile);

} // namespace preview
