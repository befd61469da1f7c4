// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace charset {

// The same glyph in the font's other colour: a plain character (32 to 127) and its brown-red
// twin 128 codes above. None for a glyph the font draws in one colour only (gold digits and
// brackets, LEDs, slider pieces and the other specials).
std::optional<std::uint8_t> otherColour(std::uint8_t code);

// The gold form of a plain or brown-red glyph that has one (the digits and the square brackets);
// none for anything else.
std::optional<std::uint8_t> goldForm(std::uint8_t code);

enum class Recolour {
  White,      // each glyph to its plain colour
  BrownRed,   // each glyph to its brown-red colour
  GoldDigits, // each digit and bracket to its gold form
  Alternate,  // plain and brown-red by turns, blanks and one-colour glyphs not counted
  Toggle,     // each glyph to its other colour
};

// `codes` recoloured; a glyph without a counterpart stays as it is.
std::vector<std::uint8_t> recoloured(const std::vector<std::uint8_t> &codes, Recolour how);

} // namespace charset
