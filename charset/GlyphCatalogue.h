// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"

#include <cstdint>
#include <optional>

namespace charset {

// One code of the game's 8-bit character set as Glyphnick knows it.
struct Glyph {
  std::uint8_t code;
  // Where the picture shows it; -1, -1 for a code no cell produces.
  int column, row;
  // What the art shows, in plain words: "Q", "brown-red Q", "gold 7", "red LED"; "code N" for a
  // code without a glyph of its own on the picture.
  const char *name;
  // One character that looks like the glyph, for menus and screen readers; U+FFFD where nothing
  // does.
  char32_t lookAlike;
  // What the engines print for the glyph where only ASCII will do (DarkPlaces' table of the
  // font in plain ASCII): letters and digits of any colour as themselves, each special as the
  // nearest sign. Always printable ASCII.
  char readable;
};

// The one catalogue of all 256 codes; cell codes, names, look-alikes and readable text all come
// from it.
const Glyph &glyphOf(std::uint8_t code);

} // namespace charset
