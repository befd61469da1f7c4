// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/FunKeys.h"

#include "charset/CellCode.h"
#include "charset/CodeText.h"

namespace charset {

const std::vector<FunKey> &funKeys() {
  // Order matters: funKeyHint takes the first entry whose glyph matches, and keyCode takes the
  // first entry with the typed character.
  static const std::vector<FunKey> keys = {
      {U'0', 0x12, "Actual Size"},
      {U'1', 0x13, nullptr},
      {U'2', 0x14, nullptr},
      {U'3', 0x15, nullptr},
      {U'4', 0x16, nullptr},
      {U'5', 0x17, nullptr},
      {U'6', 0x18, nullptr},
      {U'7', 0x19, nullptr},
      {U'8', 0x1A, nullptr},
      {U'9', 0x1B, nullptr},
      {U'[', 0x10, nullptr},
      {U']', 0x11, nullptr},
      {U'g', 0x86, nullptr},
      {U'r', 0x87, nullptr},
      {U'y', 0x88, nullptr},
      {U'b', 0x89, "Brown-red typing"},
      {U'w', 0x84, nullptr},
      {U'(', 0x80, nullptr},
      {U'=', 0x81, "Zoom In"},
      {U')', 0x82, nullptr},
      {U'a', 0x83, "Select all"},
      {U'<', 0x1D, nullptr},
      {U'-', 0x1E, "Zoom Out"},
      {U'>', 0x1F, nullptr},
      {U',', 0x1C, nullptr},
      {U'.', 0x9C, nullptr},
      {U'B', 0x8B, "Colour > Brown-red"},
      {U'C', 0x8D, nullptr},
  };
  return keys;
}

std::uint8_t pictureCode(std::uint8_t code) {
  // Any code outside 16 to 31 and 144 to 159, or a twinned code that already has a cell, comes
  // back unchanged.
  const bool twinned = (code >= 16 && code <= 31) || (code >= 144 && code <= 159);
  if (!twinned || cellOfCode(code))
    return code;
  // XOR with 0x80 moves to the other half: 147 (0x93) becomes 19 (0x13). If neither half has a
  // cell, the original code is returned.
  const auto twin = static_cast<std::uint8_t>(code ^ 0x80);
  return cellOfCode(twin) ? twin : code;
}

namespace {

// The key as the menus spell it: Ctrl+G, Ctrl+Shift+B, Ctrl+[.
std::string keyName(char32_t typed) {
  // A lower-case letter is named by its capital and an upper-case one gets Shift, so 'g' gives
  // "Ctrl+G" and 'B' gives "Ctrl+Shift+B"; any other character stays as typed.
  if (typed >= U'a' && typed <= U'z')
    return std::string("Ctrl+") + char(typed - U'a' + U'A');
  if (typed >= U'A' && typed <= U'Z')
    return std::string("Ctrl+Shift+") + char(typed);
  return std::string("Ctrl+") + char(typed);
}

} // namespace

std::optional<platform::Text> funKeyHint(std::uint8_t code) {
  for (const FunKey &key : funKeys()) {
    // The comparison goes through pictureCode because `code` is the picture's own code, so a key
    // whose ezQuake code lies in the other half still matches its glyph.
    if (pictureCode(key.ezQuakeCode) != code)
      continue;
    const std::string name = keyName(key.typed);
    // For a kept key the name appears twice: once for ezQuake's binding and once for the command
    // that holds the key here.
    if (key.keptFor)
      return platform::Text{GLYPHNICK_TEXT("charset", "ezQuake's %1; here %2 is %3"), {name, name, key.keptFor}};
    return platform::Text{GLYPHNICK_TEXT("charset", "%1 types it, as in ezQuake"), {name}};
  }
  return std::nullopt;
}

std::optional<std::uint8_t> keyCode(char32_t typed, bool ctrl, bool alt, bool brownRedTyping) {
  if (ctrl && !alt) {
    // With Ctrl alone only the table decides; a Ctrl key missing from the table types nothing
    // rather than falling back to its plain character.
    for (const FunKey &key : funKeys())
      if (key.typed == typed) {
        if (key.keptFor)
          return std::nullopt;
        // Brown-red typing reaches these keys as ezQuake's red-character mode does.
        const auto code = static_cast<std::uint8_t>(brownRedTyping ? key.ezQuakeCode | 0x80 : key.ezQuakeCode);
        // Setting bit 7 moves to the brown-red half: '1' gives 0x13, or 0x93 with brown-red
        // typing, while 'g' is 0x86 either way. pictureCode then maps the result onto the half the
        // picture holds.
        return pictureCode(code);
      }
    return std::nullopt;
  }
  // Without Ctrl, or with Ctrl and Alt together, the plain character is typed, in brown-red when
  // brown-red typing is on or Alt alone is held.
  return typedCode(typed, brownRedTyping || (alt && !ctrl));
}

} // namespace charset
