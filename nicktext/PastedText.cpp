// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/PastedText.h"

#include "charset/CellCode.h"
#include "charset/CodeText.h"
#include "engine/NameRules.h"
#include "nicktext/TextForms.h"

#include <algorithm>
#include <array>
#include <optional>

namespace nicktext {

namespace {

bool inQuakeBlock(char32_t c) { return c >= kQuakeBlock && c <= kQuakeBlock + 0xFF; }

// A copied line often brings its line break or a tab along, which no nick holds. A space is a
// glyph that a nick may begin or end with, as players pad names on the scoreboard, and Copy gives
// it as a plain space: trimmed, such a nick would not come back whole from Copy and Paste.
bool isLineBreakOrTab(char32_t c) { return c == U'\r' || c == U'\n' || c == U'\t'; }

std::u32string_view trimmed(std::u32string_view text) {
  while (!text.empty() && isLineBreakOrTab(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isLineBreakOrTab(text.back()))
    text.remove_suffix(1);
  return text;
}

// Plain text: printable ASCII as itself, any other character as the first code with a glyph of
// its own that looks like it.
std::optional<std::uint8_t> plainCode(char32_t c) {
  if (c >= 32 && c <= 126)
    return std::uint8_t(c);
  static const auto lookAlikes = [] {
    std::array<char32_t, 256> table{};
    for (int code = 0; code < 256; ++code)
      table[std::size_t(code)] =
          charset::cellOfCode(std::uint8_t(code)) ? charset::lookAlikeCharacter(std::uint8_t(code)) : 0;
    return table;
  }();
  const auto found = std::find(lookAlikes.begin(), lookAlikes.end(), c);
  if (c == 0 || c == U'\uFFFD' || found == lookAlikes.end())
    return std::nullopt;
  return std::uint8_t(found - lookAlikes.begin());
}

bool isAscii(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 128; });
}

std::string narrowed(std::u32string_view text) {
  std::string bytes;
  for (char32_t c : text)
    bytes += char(c);
  return bytes;
}

void add(Pasted &pasted, std::optional<std::uint8_t> code) {
  if (!code) {
    ++pasted.unmapped;
    pasted.unmappedAt.push_back(pasted.codes.size());
  }
  pasted.codes.push_back(code.value_or(kUnmappedCode));
}

} // namespace

int Pasted::unmappedAmongFirst(std::size_t count) const {
  return int(std::lower_bound(unmappedAt.begin(), unmappedAt.end(), count) - unmappedAt.begin());
}

platform::Marked pastedFormName(PastedForm form) {
  switch (form) {
  case PastedForm::QuakeUnicode:
    return formName(Form::QuakeUnicode);
  case PastedForm::EzQuakeCodes:
    return formName(Form::EzQuakeCodes);
  case PastedForm::PlainText:
    break;
  }
  return GLYPHNICK_TEXT("nicktext", "plain text");
}

Pasted readPasted(std::u32string_view text) {
  text = trimmed(text);
  Pasted pasted;
  if (std::any_of(text.begin(), text.end(), inQuakeBlock)) {
    pasted.form = PastedForm::QuakeUnicode;
    for (char32_t c : text)
      add(pasted, inQuakeBlock(c) ? std::optional<std::uint8_t>(std::uint8_t(c - kQuakeBlock))
                  : c == 127      ? std::optional<std::uint8_t>(127)
                                  : plainCode(c));
    return pasted;
  }
  if (isAscii(text)) {
    const std::string typed = narrowed(text);
    const std::string codes = engine::nameFromArgument(engine::Family::QuakeWorld, typed);
    if (codes != typed) {
      pasted.form = PastedForm::EzQuakeCodes;
      for (char c : codes)
        add(pasted, std::uint8_t(c));
      return pasted;
    }
  }
  pasted.form = PastedForm::PlainText;
  for (char32_t c : text)
    add(pasted, plainCode(c));
  return pasted;
}

} // namespace nicktext
