// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gamefont {

// A picture of red, green, blue and alpha bytes, top row first: what every charset format is
// read into.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  std::uint8_t *pixel(int x, int y) { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
  const std::uint8_t *pixel(int x, int y) const {
    return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  }
};

// A charset is 16 x 16 glyphs; its sides are multiples of 16 and at most this many pixels, so a
// picture never takes more than 16 MB however large its file claims it to be.
inline constexpr long kLargestCharsetSide = 2048;
// No charset file needs more bytes than this (an uncompressed 2048 x 2048 TGA and its header).
inline constexpr std::size_t kLargestCharsetFile = 24u << 20;

// Throws FontError naming `name` unless width x height can be a charset; called with the sides a
// file's header claims, before anything is made for its pixels.
void checkCharsetSides(const std::string &name, long width, long height);

// A picture of that size, every pixel clear.
RgbaImage blankImage(int width, int height);

} // namespace gamefont
