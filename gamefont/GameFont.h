// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/RgbPalette.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace gamefont {

// Lump CONCHARS: 128 x 128 palette indices, 16 x 16 cells of 8 x 8, top row first.
inline constexpr int kConcharsWidth = 128;
inline constexpr std::size_t kConcharsSize = 128 * 128;

using Conchars = std::array<std::uint8_t, kConcharsSize>;

struct GameFont {
  Conchars conchars;
  // None when the game has no gfx/palette.lmp: the shipped palette serves.
  std::optional<charset::RgbPalette> palette;
  // Where gfx.wad came from, relative to the game folder: "id1/pak0.pak" or "id1/gfx.wad".
  std::string source;
};

// The console font of the game installed in `gameDirectory`, found as the NetQuake engines find
// it (SearchPath with Engine::Quakespasm): gfx.wad and gfx/palette.lmp each from the
// highest-numbered id1/pakN.pak that holds it under that exact name (counting up from pak0 to
// the first missing number), else loose in id1. Only the paks'
// directories and the entries needed are read. None when no gfx.wad is found; a file that
// cannot give the font throws FontError naming the file and the fault.
std::optional<GameFont> loadGameFont(const std::string &gameDirectory);

} // namespace gamefont
