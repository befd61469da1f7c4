// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles/GameFiles.h"

namespace testing_support {

// Builds Quake pak and WAD2 files in memory, plus a fixture console font and palette whose bytes
// depend on their position, so a misread offset, cell or row shows. pakFile and wadFile put a
// 12-byte header first, then each item's data in order, then the directory; the header's numbers
// are filled with put32 once the sizes are known. fixturePak places fixtureWad as gfx.wad among
// other entries, and get32, pakDirectory and wadDirectory read the headers back.
void put32(std::string &bytes, std::size_t offset, std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    bytes[offset + std::size_t(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Bytes are taken from 3 down to 0 to rebuild the little-endian number; a value of 0x80000000 or
// more comes back negative.
std::int32_t get32(const std::string &bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<std::uint8_t>(bytes[offset + std::size_t(i)]);
  return static_cast<std::int32_t>(v);
}

std::size_t pakDirectory(const std::string &pak) { return std::size_t(get32(pak, 4)); }
std::size_t wadDirectory(const std::string &wad) { return std::size_t(get32(wad, 8)); }

namespace {
// Pads the name with zeros to the field's width; a longer name is cut, leaving no zero at its end.
std::string field(const std::string &name, std::size_t size) {
  std::string out = name;
  out.resize(size, '\0');
  return out;
}
} // namespace

std::string wadFile(const std::vector<Lump> &lumps) {
  std::string out(12, '\0');
  out.replace(0, 4, "WAD2");
  std::string directory;
  for (const Lump &lump : lumps) {
    // A 32-byte wad entry: offset, stored size and full size (the same here), type, compression,
    // two zero bytes, then the 16-byte name.
    std::string entry(16, '\0');
    put32(entry, 0, std::int64_t(out.size()));
    put32(entry, 4, std::int64_t(lump.data.size()));
    put32(entry, 8, std::int64_t(lump.data.size()));
    entry[12] = static_cast<char>(lump.type);
    entry[13] = static_cast<char>(lump.compression);
    directory += entry + field(lump.name, 16);
    out += lump.data;
  }
  put32(out, 4, std::int64_t(lumps.size()));
  // out holds only the header and data here, so its size is where the directory begins.
  put32(out, 8, std::int64_t(out.size()));
  return out + directory;
}

std::string pakFile(const std::vector<std::pair<std::string, std::string>> &entries) {
  std::string out(12, '\0');
  out.replace(0, 4, "PACK");
  std::string directory;
  for (const auto &[name, data] : entries) {
    std::string numbers(8, '\0');
    put32(numbers, 0, std::int64_t(out.size()));
    put32(numbers, 4, std::int64_t(data.size()));
    // A 64-byte pak entry: the 56-byte name, then the offset and length.
    directory += field(name, 56) + numbers;
    out += data;
  }
  put32(out, 4, std::int64_t(out.size()));
  put32(out, 8, std::int64_t(directory.size()));
  return out + directory;
}

std::uint8_t fontPixel(int code, int x, int y, int seed) {
  // 3 and 17 and 5 are odd and apart: codes, rows and columns all give different bytes.
  return static_cast<std::uint8_t>(7 + 3 * code + 17 * y + 5 * x + 101 * seed);
}

std::string fixtureConchars(int seed) {
  // A 128 x 128 sheet of 16 x 16 cells of 8 x 8: code 18 starts at (18 >> 4) * 1024 + (18 & 15) *
  // 8 = 1040, then each row adds 128.
  std::string bytes(128 * 128, '\0');
  for (int code = 0; code < 256; ++code)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        bytes[std::size_t((code >> 4) * 1024 + (code & 15) * 8 + y * 128 + x)] =
            static_cast<char>(fontPixel(code, x, y, seed));
  return bytes;
}

std::string fixturePalette() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) {
    // Red falls, green rises and blue steps by 7, so entry i differs from every other entry.
    bytes.push_back(static_cast<char>(255 - i));
    bytes.push_back(static_cast<char>(i));
    bytes.push_back(static_cast<char>((i * 7 + 40) & 255));
  }
  return bytes;
}

std::string fontGlyph(int code, int seed) {
  std::string bytes;
  for (int y = 7; y >= 0; --y)
    for (int x = 0; x < 8; ++x)
      bytes.push_back(static_cast<char>(fontPixel(code, x, y, seed)));
  return bytes;
}

std::string fixtureWad(int seed) {
  // CONCHARS keeps Lump's default type and no compression; the others are filler of fixed bytes.
  return wadFile({{"PALETTE", std::string(768, '\x11'), 64},
                  {"CONBACK", std::string(320 * 8, '\x22'), 66},
                  {"CONCHARS", fixtureConchars(seed)},
                  {"NUM_0", std::string(300, '\x33'), 66}});
}

std::string fixturePak(int seed, bool withPalette) {
  std::vector<std::pair<std::string, std::string>> entries = {
      {"sound/misc/menu1.wav", std::string(1000, 'w')},
      {"gfx.wad", fixtureWad(seed)},
      {"maps/start.bsp", std::string(5000, 'b')},
  };
  if (withPalette)
    entries.push_back({"gfx/palette.lmp", fixturePalette()});
  // The colormap always comes last, after the optional palette.
  entries.push_back({"gfx/colormap.lmp", std::string(16385, 'c')});
  return pakFile(entries);
}

} // namespace testing_support
