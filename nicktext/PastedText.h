// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nicktext {

// The form pasted text was read in.
enum class PastedForm { QuakeUnicode, EzQuakeCodes, PlainText };

platform::Marked pastedFormName(PastedForm form);

// What a character no code stands for becomes: a code without a glyph of its own, shown as the
// placeholder, and one that no family saves, so it cannot reach the game unseen.
inline constexpr std::uint8_t kUnmappedCode = 0;

struct Pasted {
  std::vector<std::uint8_t> codes;
  PastedForm form = PastedForm::PlainText;
  int unmapped = 0; // characters that became kUnmappedCode
  // Where in `codes` they stand, in order.
  std::vector<std::size_t> unmappedAt;

  // How many of the first `count` codes stand for such characters: those a cut paste put in.
  int unmappedAmongFirst(std::size_t count) const;
};

// Reads clipboard text as codes. Characters of the private-use block make it that form; else
// text that ezQuake's console would rewrite is read as its codes; else it is plain text, where a
// character reads as the first code it looks like. Line breaks and tabs around the text are
// dropped; spaces stay, even around it (see PastedText.cpp).
Pasted readPasted(std::u32string_view text);

} // namespace nicktext
