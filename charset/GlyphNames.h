// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <cstdint>
#include <string>

namespace charset {

// What a glyph of the game's font shows, in plain words: "Q", "brown-red Q", "gold 7", "red LED".
// Codes the font leaves without a glyph of their own read "code N".
std::string glyphDescription(std::uint8_t code);

// The code in decimal and hex: "code 209 (0xD1)".
platform::Text codeLabel(std::uint8_t code);

} // namespace charset
