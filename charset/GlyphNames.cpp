// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphNames.h"

#include "charset/GlyphCatalogue.h"

namespace charset {

std::string glyphDescription(std::uint8_t code) { return glyphOf(code).name; }

std::string codeLabel(std::uint8_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return "code " + std::to_string(code) + " (0x" + kHex[code >> 4] + kHex[code & 15] + ")";
}

} // namespace charset
