// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"
#include "platform/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace nicktext {

// The forms a nick is copied in.
enum class Form {
  // Quake's character set in the private-use block that FTE and DarkPlaces use: printable ASCII
  // as itself, every other code as U+E000 + code. Read back exactly.
  QuakeUnicode,
  // The fun-character codes and ^ markup that ezQuake's console turns back into the bytes.
  EzQuakeCodes,
  // What each glyph reads as in the engines' plain ASCII, for places that show nothing else.
  Readable,
};

inline constexpr std::array<Form, 3> kForms = {Form::QuakeUnicode, Form::EzQuakeCodes, Form::Readable};

// The form's name as menus and the status line show it.
platform::Marked formName(Form form);

// Where the private-use block for the character set starts.
inline constexpr char32_t kQuakeBlock = 0xE000;

// The one character a code is copied as in the private-use form.
char32_t quakeUnicode(std::uint8_t code);
// The ezQuake text of one code, as short as the console allows.
std::string ezQuakeCode(std::uint8_t code);

// The nick in a form, as UTF-32.
std::u32string textOf(const nick::NickString &nick, Form form);

} // namespace nicktext
