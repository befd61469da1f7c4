// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace charset {

// A key that ezQuake's console turns into a special glyph while Ctrl is held (keys.c,
// Key_Console, with con_funchars_mode 0): the character the key types without Ctrl, and the code
// ezQuake puts in.
struct FunKey {
  char32_t typed;
  std::uint8_t ezQuakeCode;
  // Glyphnick's own command on that key, which keeps it from typing wherever the focus is (the
  // menu shows the key with the command); null where the key types.
  const char *keptFor;
};

// Every key of ezQuake's table, in its order, those Glyphnick keeps for its commands included.
const std::vector<FunKey> &funKeys();

// The code of the same glyph as the picture holds it: codes 16 to 31 and 144 to 159 are the same
// glyphs in both halves of the font (gold brackets and digits, dots, separator pieces), and the
// picture shows each in one half only. Any other code is itself.
std::uint8_t pictureCode(std::uint8_t code);

// The ezQuake key of a glyph as a tooltip line: "Ctrl+1 types it, as in ezQuake", or for a key
// Glyphnick keeps for a command "ezQuake's Ctrl+0; here Ctrl+0 is Actual Size". None for a glyph
// without such a key.
std::optional<platform::Text> funKeyHint(std::uint8_t code);

// What a key gives, as ezQuake's console types it: with Ctrl the glyph of its table, with Alt
// the character's brown-red glyph (for that key only), otherwise the character in the typing
// colour. Ctrl and Alt together are left to the keyboard (Windows reports AltGr as both), so the
// character comes in as typed. None for a key that types no glyph or is kept for a command.
std::optional<std::uint8_t> keyCode(char32_t typed, bool ctrl, bool alt, bool brownRedTyping);

} // namespace charset
