// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"

#include <cstdint>
#include <optional>

namespace charset {

// The code a typed character gives: printable ASCII as it stands, or in the font's second colour
// (code + 128). None for anything else.
std::optional<std::uint8_t> typedCode(char32_t typed, bool secondColour);

// One character that looks like the glyph: letters, digits and signs as themselves in any
// colour, a Unicode symbol for each special glyph.
char32_t lookAlikeCharacter(std::uint8_t code);

// The printable ASCII character the engines read the glyph as: letters, digits and signs as
// themselves in any colour, the nearest sign for each special glyph.
char readableAscii(std::uint8_t code);

} // namespace charset
