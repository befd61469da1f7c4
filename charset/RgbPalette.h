// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace charset {

// The game's 256 colours as gfx/palette.lmp holds them: red, green, blue per entry. The pictures'
// palette indices and the game font's both point into one of these.
inline constexpr std::size_t kRgbPaletteSize = 768;
using RgbPalette = std::array<std::uint8_t, kRgbPaletteSize>;

} // namespace charset
