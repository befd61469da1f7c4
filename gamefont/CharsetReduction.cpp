// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/CharsetReduction.h"

#include "charset/CharsetLayout.h"
#include "gamefont/GlyphSheet.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace gamefont {

namespace {

// Maps a mean colour to a palette index. It remembers each colour it has already matched, so the
// many glyph pixels of one colour cost one search between them.
class NearestColour {
public:
  // The palette is held as ints, so the channel differences below can go negative.
  explicit NearestColour(const charset::RgbPalette &palette) {
    for (std::size_t i = 0; i < palette.size(); ++i)
      palette_[i] = palette[i];
  }

  std::uint8_t operator()(int r, int g, int b) {
    // Nearly black is the background, as index 0 is.
    if (r + g + b < 24)
      return 0;
    // Each channel is 0..255 here, so the three fit in one key: (1, 2, 3) becomes 0x010203.
    const std::uint32_t key = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
    if (const auto known = found_.find(key); known != found_.end())
      return known->second;
    // The first of the nearest; an exact match ends the search.
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    // The search starts at index 1, so only the near-black test above can give the background.
    for (int i = 1; i < 256 && bestDistance > 0; ++i) {
      const int dr = r - palette_[3 * i], dg = g - palette_[3 * i + 1], db = b - palette_[3 * i + 2];
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance)
        bestDistance = distance, best = i;
    }
    // The answer is stored under its key before it is returned, so the same colour is never
    // searched twice.
    return found_[key] = std::uint8_t(best);
  }

private:
  std::array<int, 768> palette_{};
  std::unordered_map<std::uint32_t, std::uint8_t> found_;
};

} // namespace

// Takes each glyph's size as a sixteenth of the picture's sides, so a 256 x 256 picture gives 16 x
// 16 glyphs.
RgbaImage charsetOverBlack(const RgbaImage &image) {
  const int glyphWidth = image.width / 16, glyphHeight = image.height / 16;
  RgbaImage laidOut = blankImage(charset::kColumns * glyphWidth, charset::kRows * glyphHeight);
  // Every pixel starts opaque. Only red, green and blue are written below, so cells without a code
  // stay opaque black.
  for (std::size_t i = 3; i < laidOut.rgba.size(); i += 4)
    laidOut.rgba[i] = 255;
  for (const GlyphCell &cell : glyphCells())
    for (int y = 0; y < glyphHeight; ++y) {
      // Copies one row of the glyph from its place in the 16 x 16 grid to its cell in the layout.
      // Each channel is scaled by alpha over 255, so red 200 at alpha 128 becomes 100.
      const std::uint8_t *from = image.pixel(cell.glyphColumn * glyphWidth, cell.glyphRow * glyphHeight + y);
      std::uint8_t *to = laidOut.pixel(cell.column * glyphWidth, cell.row * glyphHeight + y);
      for (int x = 0; x < glyphWidth; ++x, from += 4, to += 4)
        for (int c = 0; c < 3; ++c)
          to[c] = std::uint8_t(from[c] * from[3] / 255);
    }
  return laidOut;
}

charset::GlyphPixels reducedGlyphTable(const RgbaImage &overBlack, const charset::RgbPalette &palette) {
  using charset::kCellSize;
  // The glyph size is recovered by dividing by the layout's columns and rows, the inverse of how
  // charsetOverBlack sized it.
  const int glyphWidth = overBlack.width / charset::kColumns, glyphHeight = overBlack.height / charset::kRows;
  NearestColour nearest(palette);
  charset::GlyphPixels table;
  // A cell without a code is black and stays index 0.
  for (int row = 0; row < charset::kRows * kCellSize; ++row) {
    // The rows of glyph pixels this row of 8 x 8 covers; at least one.
    const int oy = row % kCellSize, top = row / kCellSize * glyphHeight;
    // With a glyph 12 high, pixel row oy = 1 spans top + 1 up to top + 3 (12 / 8 = 1, 24 / 8 = 3),
    // which is two source rows.
    const int y0 = top + oy * glyphHeight / kCellSize;
    // With a glyph 4 high, oy = 0 gives y0 and y1 both at top + 0; the max raises y1 to top + 1 so
    // the row still covers one pixel.
    const int y1 = std::max(y0 + 1, top + (oy + 1) * glyphHeight / kCellSize);
    for (int column = 0; column < charset::kColumns * kCellSize; ++column) {
      const int ox = column % kCellSize, left = column / kCellSize * glyphWidth;
      const int x0 = left + ox * glyphWidth / kCellSize;
      const int x1 = std::max(x0 + 1, left + (ox + 1) * glyphWidth / kCellSize);
      int sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const std::uint8_t *pixel = overBlack.pixel(x0, y);
        for (int x = x0; x < x1; ++x, pixel += 4)
          for (int c = 0; c < 3; ++c)
            sum[c] += pixel[c];
      }
      // n is at least 1, because both spans are at least one pixel. The means are truncated.
      const int n = (x1 - x0) * (y1 - y0);
      table.set(column, row, nearest(sum[0] / n, sum[1] / n, sum[2] / n));
    }
  }
  return table;
}

} // namespace gamefont
