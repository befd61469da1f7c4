// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Charset pictures and pk3 files as the tools players use write them, built in memory.

// The red, green, blue and alpha of pixel (x, y) of a fixture charset of `glyph`-pixel glyphs:
// every glyph its own pattern, no row of a glyph repeating another, half the pixels clear.
struct Rgba {
  std::uint8_t r, g, b, a;
  bool operator==(const Rgba &other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
};
Rgba charsetPixel(int x, int y, int glyph, int seed = 0);
// The whole fixture charset, 16 glyphs a side, top row first.
std::vector<Rgba> fixtureCharsetPixels(int glyph, int seed = 0);

// A TGA of the fixture charset: type 2 (true-colour, 32-bit) or 10 (its run-length form), stored
// bottom row first unless `topFirst`.
std::string tgaFile(int glyph, int type, bool topFirst = false, int seed = 0);
// A PNG of the fixture charset: 8-bit RGBA, deflated as zlib does it, rows unfiltered; its pixel
// data followed by `extraZeros` zero bytes before it is deflated, as a bomb would have them.
std::string pngFile(int glyph, int seed = 0, std::size_t extraZeros = 0);
// The markers of a JPEG with `scans` scans of a byte each: as many as the decoder would walk.
std::string jpegOfScans(int scans);
// An 8-bit run-length PCX of `width` x `height` indices with `palette` (768 bytes) at its end.
std::string pcxFile(const std::vector<std::uint8_t> &indices, int width, int height, const std::string &palette);

struct ZipItem {
  std::string name;
  std::string data;
  bool deflated = true;
};
// A zip of the items, local headers and data first, then the central directory and its end.
std::string zipFile(const std::vector<ZipItem> &items);
// Where the n-th central-directory entry starts, and where the end record starts.
std::size_t zipDirectoryEntry(const std::string &zip, std::size_t n);
std::size_t zipEndRecord(const std::string &zip);
void put16(std::string &bytes, std::size_t offset, unsigned value);

} // namespace testing_support
