// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphColours.h"

#include "charset/GlyphCatalogue.h"

#include <array>
#include <string>
#include <string_view>

namespace charset {

namespace {

// The trailing space lets the prefix come off cleanly: "brown-red Q" leaves "Q".
constexpr std::string_view kBrownRed = "brown-red ";

// Counterparts come from the catalogue's names: "brown-red Q" is the other colour of "Q", and
// "gold 7" the gold form of "7", "gold left square bracket" that of "left square bracket".
std::optional<std::uint8_t> codeNamed(std::string_view name) {
  // A linear search over all 256 names, comparing contents through string_view; the lowest code
  // with that name wins.
  for (int code = 0; code < 256; ++code)
    if (glyphOf(std::uint8_t(code)).name == name)
      return std::uint8_t(code);
  return std::nullopt;
}

struct Counterparts {
  std::array<std::optional<std::uint8_t>, 256> other{};
  std::array<std::optional<std::uint8_t>, 256> gold{};
};

// Built once on first use. The first pass pairs each "brown-red X" with the code named "X" and
// records the pair in both directions, so either side finds the other. A brown-red name with no
// plain twin gets no entry.
const Counterparts &counterparts() {
  static const Counterparts table = [] {
    Counterparts made;
    for (int code = 0; code < 256; ++code) {
      const std::string name = glyphOf(std::uint8_t(code)).name;
      if (name.rfind(kBrownRed, 0) == 0) {
        const std::string plain = name.substr(kBrownRed.size());
        if (const auto twin = codeNamed(plain)) {
          made.other[std::size_t(code)] = *twin;
          made.other[*twin] = std::uint8_t(code);
        }
      }
    }
    // The second pass strips "brown-red " so that "7" and "brown-red 7" both look up "gold 7".
    // Names that already start with "gold " are skipped, so a gold glyph has no gold form of its
    // own.
    for (int code = 0; code < 256; ++code) {
      std::string name = glyphOf(std::uint8_t(code)).name;
      if (name.rfind(kBrownRed, 0) == 0)
        name = name.substr(kBrownRed.size());
      if (name.rfind("gold ", 0) != 0)
        made.gold[std::size_t(code)] = codeNamed("gold " + name);
    }
    return made;
  }();
  return table;
}

// Colour is read from the catalogue name's prefix, not from the code's value.
bool isBrownRed(std::uint8_t code) { return std::string_view(glyphOf(code).name).rfind(kBrownRed, 0) == 0; }

// A glyph counts as blank when the engines read it as a space.
bool isBlank(std::uint8_t code) { return glyphOf(code).readable == ' '; }

} // namespace

std::optional<std::uint8_t> otherColour(std::uint8_t code) { return counterparts().other[code]; }

std::optional<std::uint8_t> goldForm(std::uint8_t code) { return counterparts().gold[code]; }

std::vector<std::uint8_t> recoloured(const std::vector<std::uint8_t> &codes, Recolour how) {
  std::vector<std::uint8_t> result;
  result.reserve(codes.size());
  int turn = 0;
  for (std::uint8_t code : codes) {
    const auto other = otherColour(code);
    // The glyph's current colour; a one-colour glyph counts as plain.
    bool brownRed = other && isBrownRed(code);
    std::uint8_t next = code;
    switch (how) {
    case Recolour::White:
      brownRed = false;
      break;
    case Recolour::BrownRed:
      brownRed = true;
      break;
    case Recolour::Toggle:
      brownRed = !brownRed;
      break;
    case Recolour::Alternate:
      // Only two-colour, non-blank glyphs take a turn. For "a b", 'a' is turn 0 (plain) and 'b' is
      // turn 1 (brown-red), while a blank keeps the colour it has.
      if (other && !isBlank(code))
        brownRed = turn++ % 2 == 1;
      break;
    case Recolour::GoldDigits:
      next = goldForm(code).value_or(code);
      break;
    }
    // The chosen colour is applied only to glyphs with a counterpart: the code stays if it already
    // has that colour, otherwise it becomes its twin. GoldDigits has already set `next` and skips
    // this step.
    if (other && how != Recolour::GoldDigits)
      next = brownRed == isBrownRed(code) ? code : *other;
    result.push_back(next);
  }
  return result;
}

} // namespace charset
