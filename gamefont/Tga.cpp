// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Tga.h"

#include "gamefont/FontError.h"
#include "platform/LittleEndian.h"

#include <algorithm>
#include <array>

namespace gamefont {

namespace {

// The image ID of `idLength` bytes follows this fixed header.
constexpr std::size_t kHeaderSize = 18;

using Rgba = std::array<std::uint8_t, 4>;

// One stored pixel or colour-map entry of `depth` bits as red, green, blue, alpha.
Rgba colourOf(const std::uint8_t *raw, int depth, bool grey) {
  if (grey)
    return depth == 16 ? Rgba{raw[0], raw[0], raw[0], raw[1]} : Rgba{raw[0], raw[0], raw[0], 255};
  switch (depth) {
  case 15:
  case 16: {
    // A-RRRRR-GGGGG-BBBBB, little-endian; the attribute bit is rarely alpha, so it is passed over.
    const unsigned value = platform::uint16At(raw);
    // Repeats the top bits into the low ones so the range reaches 0..255, e.g. 31 gives 248 | 7 =
    // 255 and 16 gives 128 | 4 = 132.
    const auto widen = [](unsigned five) { return std::uint8_t(five << 3 | five >> 2); };
    return {widen(value >> 10 & 31), widen(value >> 5 & 31), widen(value & 31), 255};
  }
  case 24:
    // Bytes are stored blue, green, red and swapped here.
    return {raw[2], raw[1], raw[0], 255};
  default:
    // Reached only for depth 32, because readTga admits no other depth here; the bytes are blue,
    // green, red, alpha.
    return {raw[2], raw[1], raw[0], raw[3]};
  }
}

// Reads the pixel values in file order, run-length packets unpacked, `size` bytes each.
class PixelStream {
public:
  // Holds references to `bytes` and `name`, so both must outlive the stream; `at` is where the
  // first pixel value starts.
  PixelStream(const std::string &bytes, std::size_t at, std::size_t size, bool runLength, const std::string &name)
      : bytes_(bytes), at_(at), size_(size), runLength_(runLength), name_(name) {}

  // Unpacks all `count` pixels into `out`, `size` bytes each.
  void readAll(std::size_t count, std::vector<std::uint8_t> &out) {
    out.resize(count * size_);
    std::size_t done = 0;
    while (done < count) {
      if (!runLength_) {
        // Uncompressed data is one take of count * size bytes, which throws if the file is
        // shorter.
        take(&out[0], count * size_);
        return;
      }
      std::uint8_t header;
      take(&header, 1);
      // The low seven bits plus one give a run of 1..128 pixels, e.g. header 0x83 repeats one
      // value 4 times and 0x03 is followed by 4 literal values.
      const std::size_t run = std::size_t(header & 0x7F) + 1;
      // A packet may not cross the picture's end, which also keeps every write inside `out`.
      if (done + run > count)
        throw FontError(name_, platform::Text{GLYPHNICK_TEXT(
                                   "gamefont", "has a run-length packet that runs past the picture's end")});
      if (header & 0x80) {
        // A repeated run reads its value once into the first slot and copies it into the remaining
        // run - 1 slots.
        take(&out[done * size_], size_);
        for (std::size_t i = 1; i < run; ++i)
          std::copy_n(&out[done * size_], size_, &out[(done + i) * size_]);
      } else {
        take(&out[done * size_], run * size_);
      }
      done += run;
    }
  }

private:
  void take(std::uint8_t *into, std::size_t n) {
    // Compares against the bytes left rather than at_ + n, so a huge n cannot wrap; at_ starts
    // within the file, as readTga checks, and only advances after this test.
    if (n > bytes_.size() - at_)
      throw FontError(name_, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its pixels")});
    std::copy_n(reinterpret_cast<const std::uint8_t *>(bytes_.data()) + at_, n, into);
    at_ += n;
  }

  const std::string &bytes_;
  std::size_t at_;
  std::size_t size_;
  bool runLength_;
  const std::string &name_;
};

} // namespace

RgbaImage readTga(const std::string &bytes, const std::string &name) {
  if (bytes.size() < kHeaderSize)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "too short for a TGA (%1 bytes)"),
                                         {std::to_string(bytes.size())}});
  const auto byte = [&](std::size_t at) { return std::uint8_t(bytes[at]); };
  const unsigned idLength = byte(0), mapType = byte(1), type = byte(2);
  const unsigned mapFirst = platform::uint16At(bytes, 3), mapLength = platform::uint16At(bytes, 5), mapDepth = byte(7);
  const long width = long(platform::uint16At(bytes, 12)), height = long(platform::uint16At(bytes, 14));
  const int depth = byte(16);
  const unsigned descriptor = byte(17);

  // Bit 3 marks run-length, so type 10 becomes base type 2 read run-length; type 12 gives base 4
  // and is rejected.
  const unsigned baseType = type & ~8u;
  if (baseType < 1 || baseType > 3 || (type & 8u && type > 11))
    throw FontError(
        name, platform::Text{GLYPHNICK_TEXT("gamefont", "is a TGA of type %1; types 1, 2, 3, 9, 10 and 11 are read"),
                             {std::to_string(type)}});
  const bool mapped = baseType == 1, grey = baseType == 3;
  // A colour-mapped picture needs 8-bit indices and a map depth that colourOf reads.
  if (mapped && (mapType != 1 || depth != 8 || (mapDepth != 15 && mapDepth != 16 && mapDepth != 24 && mapDepth != 32)))
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has a colour map Glyphnick cannot read")});
  if (baseType == 2 && depth != 15 && depth != 16 && depth != 24 && depth != 32)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has %1-bit pixels; 15, 16, 24 and 32 are read"),
                                         {std::to_string(depth)}});
  if (grey && depth != 8 && depth != 16)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has %1-bit grey pixels; 8 and 16 are read"),
                                         {std::to_string(depth)}});
  // The sides are checked before anything is allocated for pixels.
  checkCharsetSides(name, width, height);

  // `at` skips the header and the image ID.
  std::size_t at = kHeaderSize + idLength;
  std::vector<Rgba> map;
  if (mapType == 1) {
    // Entry size in whole bytes, e.g. 15 bits take 2 and 24 take 3.
    const std::size_t entrySize = (mapDepth + 7) / 8;
    // `at` is checked first so the subtraction cannot wrap.
    if (at > bytes.size() || std::size_t(mapLength) * entrySize > bytes.size() - at)
      throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its colour map")});
    // Only a colour-mapped picture reads its map; the others' map, of any entry size, is passed over.
    if (mapped)
      for (unsigned i = 0; i < mapLength; ++i)
        map.push_back(
            colourOf(reinterpret_cast<const std::uint8_t *>(&bytes[at + i * entrySize]), int(mapDepth), false));
    at += std::size_t(mapLength) * entrySize;
  }
  // With no map, the image ID alone can run past the end.
  if (at > bytes.size())
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its header")});

  // Rounds up, so 15-bit pixels take 2 bytes.
  const std::size_t pixelSize = std::size_t(depth + 7) / 8;
  const std::size_t count = std::size_t(width) * std::size_t(height);
  std::vector<std::uint8_t> raw;
  // `type & 8u` chooses run-length unpacking.
  PixelStream(bytes, at, pixelSize, type & 8u, name).readAll(count, raw);

  RgbaImage image = blankImage(int(width), int(height));
  const bool topFirst = descriptor & 0x20, rightFirst = descriptor & 0x10;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t *value = &raw[i * pixelSize];
    Rgba colour;
    if (mapped) {
      // Indices count from `mapFirst`, e.g. mapFirst 16 with 240 entries admits 16..255, and a
      // value of 5 is rejected.
      if (*value < mapFirst || *value - mapFirst >= map.size())
        throw FontError(name,
                        platform::Text{GLYPHNICK_TEXT("gamefont", "has a pixel of colour %1, outside its colour map"),
                                       {std::to_string(*value)}});
      colour = map[*value - mapFirst];
    } else {
      colour = colourOf(value, depth, grey);
    }
    // Values arrive in file order; descriptor bit 5 means top row first and bit 4 right to left.
    // With bit 5 clear and height 256, the first stored row lands at y = 255.
    const int column = int(i % std::size_t(width)), row = int(i / std::size_t(width));
    const int x = rightFirst ? int(width) - 1 - column : column;
    const int y = topFirst ? row : int(height) - 1 - row;
    std::copy(colour.begin(), colour.end(), image.pixel(x, y));
  }
  return image;
}

} // namespace gamefont
