// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CodeText.h"

#include "charset/GlyphCatalogue.h"

namespace charset {

std::optional<std::uint8_t> typedCode(char32_t typed, bool secondColour) {
  // Only space (32) to tilde (126) are typed; control characters, DEL and anything beyond ASCII
  // give none.
  if (typed < U' ' || typed > U'~')
    return std::nullopt;
  // The second colour adds 128, so 'Q' (81) becomes 209.
  return static_cast<std::uint8_t>(secondColour ? typed + 128 : typed);
}

char32_t lookAlikeCharacter(std::uint8_t code) { return glyphOf(code).lookAlike; }

char readableAscii(std::uint8_t code) { return glyphOf(code).readable; }

} // namespace charset
