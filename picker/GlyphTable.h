#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace picker {

// The character-set picture: 16 x 15 cells of 8 x 8 pixels.
constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 120;
constexpr int kCellSize = 8;
constexpr int kColumns = kPictureWidth / kCellSize;
constexpr int kRows = kPictureHeight / kCellSize;
// Both 8-bit pictures keep their pixels after the two headers and the 256-colour palette.
constexpr std::size_t kPixelDataOffset = 1078;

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

// Reads the picture's pixel rows, bottom row first, passing over the headers unexamined. A
// failure leaves the bytes already read in `table` and throws.
void loadGlyphTable(GlyphPixels &table, const std::string &path = kCharsetFile);

} // namespace picker
