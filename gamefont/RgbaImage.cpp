// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/RgbaImage.h"

#include "gamefont/FontError.h"

namespace gamefont {

// Rejects zero, negative and oversized sides first, so an absurd header never reaches the
// allocation in blankImage; for example, 4096 x 256 fails the first check and 200 x 256 fails the
// second, since 200 % 16 is 8.
void checkCharsetSides(const std::string &name, long width, long height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0 || width > kLargestCharsetSide || height > kLargestCharsetSide)
    throw FontError(name,
                    platform::Text{GLYPHNICK_TEXT("gamefont", "is %1 pixels; a charset is at most %2 pixels a side"),
                                   {size, std::to_string(kLargestCharsetSide)}});
  if (width % 16 != 0 || height % 16 != 0)
    throw FontError(
        name,
        platform::Text{GLYPHNICK_TEXT("gamefont", "is %1 pixels; a charset's sides are multiples of 16"), {size}});
}

RgbaImage blankImage(int width, int height) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  // Each side is widened to size_t before multiplying, so 2048 x 2048 x 4 (16 MiB) cannot overflow
  // int; every byte zero leaves each pixel transparent black.
  image.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
  return image;
}

} // namespace gamefont
