// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/RgbPalette.h"
#include "scratch/ScratchGlyph.h"

#include <array>
#include <cstdint>
#include <string>

namespace scratch {

// Gives the existing scratch picture the palette of the font in use, so that its indices show
// the picture's colours. Written in place, and only when it differs: the file is never created,
// truncated or extended.
void patchScratchPalette(const charset::RgbPalette &palette, const std::string &path = kScratchFile);

} // namespace scratch
