// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"
#include <cstddef>
#include <cstdint>

#include <string>

namespace platform {

// Glyphnick's own pictures are uncompressed 8-bit bitmaps of a fixed size: 54 bytes of headers
// (14 + 40), a 256-colour palette of 4 bytes an entry, then width x height pixel bytes with no
// row padding.
inline constexpr std::size_t kOwnPictureHeaders = 14 + 40;
inline constexpr std::size_t kOwnPicturePaletteEntries = 256;
inline constexpr std::size_t kOwnPicturePixelOffset = kOwnPictureHeaders + 4 * kOwnPicturePaletteEntries;
static_assert(kOwnPicturePixelOffset == 1078);

// What the error box says of a file that is not such a picture, as of any broken picture.
inline constexpr Marked kNotAValidPicture = GLYPHNICK_TEXT("platform", "Bitmap image is not valid");

struct OwnPictureSize {
  int width;
  int height;
  std::uint64_t fileSize() const { return kOwnPicturePixelOffset + std::uint64_t(width) * std::uint64_t(height); }
};

// Whether a file of `fileSize` bytes starting with `headers` (its first kOwnPictureHeaders
// bytes, or fewer when the file is shorter) is such a picture of `size`. The palette and the
// pixels are the user's to change; the layout is not.
bool isOwnPicture(const std::string &headers, std::uint64_t fileSize, OwnPictureSize size);

} // namespace platform
