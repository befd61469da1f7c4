#pragma once

#include "preview/ScratchGlyph.h"

#include <array>
#include <cstdint>
#include <string>

namespace preview {

// 256 entries of red, green, blue, as the game's palette.lmp holds them.
using RgbPalette = std::array<std::uint8_t, 768>;

// Gives the existing scratch picture the palette of the font in use, so that its indices show
// the picture's colours. Written in place, and only when it differs: the file is never created,
// truncated or extended.
void patchScratchPalette(const RgbPalette &palette, const std::string &path = kScratchFile);

} // namespace preview
