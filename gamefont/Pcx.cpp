// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Pcx.h"

#include "gamefont/FontError.h"
#include "gamefont/Region.h"
#include "platform/LittleEndian.h"

#include <algorithm>

namespace gamefont {

namespace {

// The fixed header that comes before the run-length coded pixels.
constexpr std::size_t kPcxHeader = 128;
constexpr std::size_t kPcxPalette = 769; // 12, then 256 x red, green, blue
// The size of a CONCHARS lump saved as a file by itself; readLmp recognises it by this size alone.
constexpr std::size_t kRawConchars = 128 * 128;

} // namespace

// Turns width x height indices into RGBA through `palette`. Pixels of clearIndex are skipped and
// left as blankImage made them, so a clearIndex outside 0..255 clears nothing.
RgbaImage colourIndices(const std::uint8_t *indices, int width, int height, const charset::RgbPalette &palette,
                        int clearIndex) {
  RgbaImage image = blankImage(width, height);
  for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height); ++i) {
    const std::size_t index = indices[i];
    if (int(index) == clearIndex)
      continue;
    std::uint8_t *out = &image.rgba[4 * i];
    out[0] = palette[3 * index];
    out[1] = palette[3 * index + 1];
    out[2] = palette[3 * index + 2];
    out[3] = 255;
  }
  return image;
}

RgbaImage readPcx(const std::string &bytes, const std::string &name) {
  // The file must hold at least the header and the trailing palette, 128 + 769 = 897 bytes.
  if (bytes.size() < kPcxHeader + kPcxPalette)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "too short for a PCX (%1 bytes)"),
                                         {std::to_string(bytes.size())}});
  const auto byte = [&](std::size_t at) { return std::uint8_t(bytes[at]); };
  // Byte 0 must be the PCX marker 10 and byte 2 the run-length encoding 1.
  if (byte(0) != 10 || byte(2) != 1)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "not a run-length PCX file")});
  // Byte 3 is the bits per pixel and byte 65 the number of colour planes: one plane of 8 bits,
  // that is, palette indices.
  if (byte(3) != 8 || byte(65) != 1)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "is not an 8-bit PCX with a palette")});
  // Sides come from the window fields, minimum and maximum inclusive: xmin 0 and xmax 127 give a
  // width of 128.
  const long width = long(platform::uint16At(bytes, 8)) - long(platform::uint16At(bytes, 4)) + 1;
  const long height = long(platform::uint16At(bytes, 10)) - long(platform::uint16At(bytes, 6)) + 1;
  checkCharsetSides(name, width, height);
  // The bytes per row may exceed the width. All of them are decoded, and the padding is dropped
  // when the rows are packed below.
  const std::size_t stride = platform::uint16At(bytes, 66);
  if (stride < std::size_t(width))
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has rows of %1 bytes, shorter than its width"),
                                         {std::to_string(stride)}});
  // The palette is the last 769 bytes of the file and must start with the marker 12.
  const std::size_t paletteAt = bytes.size() - kPcxPalette;
  if (byte(paletteAt) != 12)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has no 256-colour palette at its end")});

  // Two bytes unpack to 63 at most: a header asking for more than the file can hold is refused
  // before anything is allocated for it.
  const std::size_t coded = paletteAt - kPcxHeader, most = coded / 2 * 63 + coded % 2;
  // For example, 100 coded bytes unpack to at most 50 * 63 = 3150 indices, so a claim of 128 x 128
  // pixels is refused here.
  if (std::size_t(width) * std::size_t(height) > most)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its pixels")});
  // Every row is decoded at its full stride, so stride x height must fit as well.
  if (stride * std::size_t(height) > most)
    throw FontError(
        name,
        platform::Text{GLYPHNICK_TEXT("gamefont", "has a header of %1 bytes per row, more than its %2 bytes can hold"),
                       {std::to_string(stride), std::to_string(bytes.size())}});
  // Rows of `stride` indices, run-length coded: a byte of 192 or more repeats the next byte
  // (its low 6 bits) times. Runs may cross rows, as the engines let them.
  std::vector<std::uint8_t> indices(stride * std::size_t(height));
  // `at` walks the coded bytes and stops short of the palette; `done` counts the indices filled so
  // far.
  std::size_t at = kPcxHeader, done = 0;
  while (done < indices.size()) {
    if (at >= paletteAt)
      throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its pixels")});
    std::uint8_t value = byte(at++);
    std::size_t run = 1;
    // A packet byte such as 0xC5 (197) gives a run of 197 & 63 = 5 copies of the byte after it.
    if (value >= 192) {
      // A packet byte of exactly 192 gives a run of 0. It uses up two bytes and fills nothing.
      run = value & 63u;
      if (at >= paletteAt)
        throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its pixels")});
      value = byte(at++);
    }
    // A run longer than the indices still unfilled is refused, so fill_n never writes past the
    // vector.
    if (run > indices.size() - done)
      throw FontError(
          name, platform::Text{GLYPHNICK_TEXT("gamefont", "has a run-length packet that runs past the picture's end")});
    std::fill_n(&indices[done], run, value);
    done += run;
  }
  charset::RgbPalette palette{};
  // Takes the 768 colour bytes that follow the marker 12.
  std::copy_n(reinterpret_cast<const std::uint8_t *>(&bytes[paletteAt + 1]), palette.size(), palette.begin());
  // Copies only the first `width` indices of each row, so the picture is packed tightly at width x
  // height.
  std::vector<std::uint8_t> packed(std::size_t(width) * std::size_t(height));
  for (long y = 0; y < height; ++y)
    std::copy_n(&indices[std::size_t(y) * stride], std::size_t(width), &packed[std::size_t(y) * std::size_t(width)]);
  // Here the clear index is always 255, unlike readLmp, where the caller chooses it.
  return colourIndices(packed.data(), int(width), int(height), palette, 255);
}

RgbaImage readLmp(const std::string &bytes, const std::string &name, const charset::RgbPalette &palette,
                  int clearIndex) {
  const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.data());
  // Exactly 16384 bytes is read as a bare 128 x 128 block with no sides header, whatever its first
  // 8 bytes hold.
  if (bytes.size() == kRawConchars)
    return colourIndices(data, 128, 128, palette, clearIndex);
  if (bytes.size() < 8)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "too short for a picture lump (%1 bytes)"),
                                         {std::to_string(bytes.size())}});
  // checkCharsetSides refuses sides that no charset has before they are multiplied below.
  const long width = int32At(data), height = int32At(data + 4);
  checkCharsetSides(name, width, height);
  // The subtraction cannot wrap, since the size is at least 8 here. The indices after the header
  // must fill width x height.
  if (bytes.size() - 8 < std::size_t(width) * std::size_t(height))
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its pixels")});
  return colourIndices(data + 8, int(width), int(height), palette, clearIndex);
}

} // namespace gamefont
