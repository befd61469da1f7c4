// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OwnPicture.h"

#include <cstddef>

namespace charset {

// The character-set picture: 16 x 15 cells of 8 x 8 pixels.
constexpr int kCellSize = 8;
constexpr int kColumns = 16;
constexpr int kRows = 15;
constexpr int kPictureWidth = kColumns * kCellSize;
constexpr int kPictureHeight = kRows * kCellSize;

// Both 8-bit pictures are laid out as Glyphnick's own pictures are: the palette after the two
// headers, the pixels after the palette.
constexpr std::size_t kPaletteOffset = platform::kOwnPictureHeaders;
constexpr std::size_t kPaletteEntries = platform::kOwnPicturePaletteEntries;
constexpr std::size_t kPixelDataOffset = platform::kOwnPicturePixelOffset;

} // namespace charset
