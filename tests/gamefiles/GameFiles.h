// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Game files built in memory as the game's tools lay them out: header, data, directory last.
struct Lump {
  std::string name;
  std::string data;
  std::uint8_t type = 68;
  std::uint8_t compression = 0;
};
std::string wadFile(const std::vector<Lump> &lumps);
std::string pakFile(const std::vector<std::pair<std::string, std::string>> &entries);
// Overwrites the 32-bit little-endian number at `offset`.
void put32(std::string &bytes, std::size_t offset, std::int64_t value);
std::int32_t get32(const std::string &bytes, std::size_t offset);
// Where a pak's or wad's directory starts, from its header.
std::size_t pakDirectory(const std::string &pak);
std::size_t wadDirectory(const std::string &wad);

// A console font whose every glyph differs from every other, with no row or column of a glyph
// repeating another: a wrong code, a wrong cell or a flipped glyph cannot pass. `seed` makes
// another font of the same kind.
std::uint8_t fontPixel(int code, int x, int y, int seed = 0);
std::string fixtureConchars(int seed = 0);
// A palette unlike the game's, every entry its own.
std::string fixturePalette();
// The glyph of `code` in the fixture font, bottom row first as a bitmap stores it.
std::string fontGlyph(int code, int seed = 0);

// gfx.wad with CONCHARS among other lumps, and a pak holding it with the palette among other entries.
std::string fixtureWad(int seed = 0);
std::string fixturePak(int seed = 0, bool withPalette = true);

} // namespace testing_support
