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
  // One character that reads as the glyph does; U+FFFD where nothing does.
  char32_t readable;
};

// The one catalogue of all 256 codes; cell codes, names and readable text all come from it.
const Glyph &glyphOf(std::uint8_t code);

} // namespace charset
