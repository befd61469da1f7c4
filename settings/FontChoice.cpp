// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FontChoice.h"

namespace settings {

namespace {
constexpr char kKey[] = "font";
constexpr char kGame[] = "game";
constexpr char kGlyphnick[] = "glyphnick";
} // namespace

FontChoice chosenFont(const Preferences &preferences) {
  return preferences.value(kKey, kGame) == kGlyphnick ? FontChoice::Glyphnick : FontChoice::Game;
}

std::optional<std::string> storeFont(FontChoice font, Preferences preferences) {
  return preferences.setValue(kKey, font == FontChoice::Glyphnick ? kGlyphnick : kGame);
}

} // namespace settings
