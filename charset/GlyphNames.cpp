// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphNames.h"

#include "charset/GlyphCatalogue.h"

namespace charset {

std::string glyphDescription(std::uint8_t code) { return glyphOf(code).name; }

platform::Text codeLabel(std::uint8_t code) {
  // The two hex digits come from the high and low four bits: 209 gives 13 and 1, so "0xD1".
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {GLYPHNICK_TEXT("charset", "code %1 (0x%2)"),
          {std::to_string(code), std::string{kHex[code >> 4], kHex[code & 15]}}};
}

} // namespace charset
