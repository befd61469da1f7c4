// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace charset {

// The character-set picture: 16 x 15 cells of 8 x 8 pixels.
constexpr int kCellSize = 8;
constexpr int kColumns = 16;
constexpr int kRows = 15;
constexpr int kPictureWidth = kColumns * kCellSize;
constexpr int kPictureHeight = kRows * kCellSize;

// Both 8-bit pictures keep their pixels after the two headers (14 + 40 bytes) and the
// 256-colour palette (4 bytes an entry).
constexpr std::size_t kPaletteOffset = 14 + 40;
constexpr std::size_t kPaletteEntries = 256;
constexpr std::size_t kPixelDataOffset = kPaletteOffset + 4 * kPaletteEntries;
static_assert(kPixelDataOffset == 1078);

} // namespace charset
