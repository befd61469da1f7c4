// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CharsetLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace charset {

inline constexpr char kCharsetFile[] = "tilk.bmp";

// Palette indices of the character-set picture, column by column: [x][y] sits at 120 x + y,
// with y counted from the top.
class GlyphPixels {
public:
  std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, std::uint8_t value) { pixels_[index(x, y)] = value; }

private:
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(kPictureHeight * x + y); }
  std::array<std::uint8_t, kPictureWidth * kPictureHeight> pixels_{};
};

// The picture's pixels row by row from the top row, kPictureWidth bytes a row: as an image in
// memory holds them.
std::vector<std::uint8_t> rowsFromTop(const GlyphPixels &table);

// Reads the picture's pixel rows, bottom row first, passing over the headers unexamined. A
// failure leaves the bytes already read in `table` and throws.
void loadGlyphTable(GlyphPixels &table, const std::string &path = kCharsetFile);

} // namespace charset
