// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/TextForms.h"

#include "charset/CodeText.h"
#include "engine/NameRules.h"

#include <algorithm>

namespace nicktext {

namespace {

constexpr std::uint8_t kSecondColour = 0x80;

bool isPlainAscii(std::uint8_t code) { return code >= 32 && code <= 126; }

} // namespace

platform::Marked formName(Form form) {
  switch (form) {
  case Form::EzQuakeCodes:
    return GLYPHNICK_TEXT("nicktext", "ezQuake codes");
  case Form::Readable:
    return GLYPHNICK_TEXT("nicktext", "Readable");
  case Form::QuakeUnicode:
    break;
  }
  return GLYPHNICK_TEXT("nicktext", "Unicode Quake glyphs");
}

char32_t quakeUnicode(std::uint8_t code) {
  // DarkPlaces keeps 127 as U+007F, which no text field shows and many drop; the block form of it
  // is read back the same.
  return isPlainAscii(code) ? char32_t(code) : kQuakeBlock + code;
}

std::string ezQuakeCode(std::uint8_t code) {
  // The console's own fun-character table, read backwards: $$ and $^ keep the two markers.
  const auto &funChars = engine::rulesFor(engine::Family::QuakeWorld).funChars;
  const auto fun =
      std::find_if(funChars.begin(), funChars.end(), [&](const engine::FunChar &f) { return f.byte == code; });
  if (fun != funChars.end())
    return std::string(fun->typed);
  if (isPlainAscii(code))
    return std::string(1, char(code));
  // ^ + a character gives it in the second colour; ^ + space does not.
  const std::uint8_t plain = code & 0x7F;
  if ((code & kSecondColour) && plain > 32 && plain <= 126)
    return std::string("^") + char(plain);
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("$x") + kHex[code >> 4] + kHex[code & 15];
}

std::u32string textOf(const nick::NickString &nick, Form form) {
  std::u32string text;
  for (int i = 0; i < nick.length(); ++i) {
    const std::uint8_t code = nick[i];
    switch (form) {
    case Form::QuakeUnicode:
      text += quakeUnicode(code);
      break;
    case Form::EzQuakeCodes:
      for (char c : ezQuakeCode(code))
        text += char32_t(static_cast<unsigned char>(c));
      break;
    case Form::Readable:
      text += char32_t(charset::readableAscii(code));
      break;
    }
  }
  return text;
}

} // namespace nicktext
