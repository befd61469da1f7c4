#include "charset/CodeText.h"

#include "charset/GlyphTable.h"

namespace charset {

std::optional<std::uint8_t> typedCode(char32_t typed, bool secondColour) {
  if (typed < U' ' || typed > U'~')
    return std::nullopt;
  return static_cast<std::uint8_t>(secondColour ? typed + 128 : typed);
}

char32_t readableCharacter(std::uint8_t code) {
  const std::uint8_t plain = code & 0x7F;
  if (plain >= 32 && plain <= 126)
    return plain;
  if (code >= 146 && code <= 155)
    return U'0' + (code - 146);
  switch (code) {
  case 11:
    return U'\u2588'; // solid block
  case 28:
  case 133:
  case 142:
    return U'\u2022'; // bullet
  case 127:
  case 255:
    return U'\u2190'; // left arrow
  case 128:
    return U'\u251C'; // slider bar, left end
  case 129:
  case 158:
    return U'\u2500'; // slider bar or separator, middle
  case 130:
    return U'\u2524'; // slider bar, right end
  case 131:
    return U'\u25A0'; // slider knob
  case 132:
  case 134:
  case 135:
  case 136:
  case 137:
    return U'\u25CF'; // LEDs
  case 139:
    return U'\u25A0'; // filled block
  case 141:
    return U'\u25B6'; // triangle pointing right
  case 144:
    return U'[';
  case 145:
    return U']';
  case 157:
    return U'\u2576'; // separator, left end
  case 159:
    return U'\u2574'; // separator, right end
  default:
    return U'\uFFFD';
  }
}

} // namespace charset
