// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FontChoice.h"

#include "settings/PreferenceKeys.h"

namespace settings {

namespace {
constexpr char kGame[] = "game";
constexpr char kGlyphnick[] = "glyphnick";
} // namespace

FontChoice chosenFont(const Settings &settings) {
  // Only the exact value "glyphnick" selects Glyphnick's font; a missing or unknown value reads as
  // the game's.
  return settings.value(kFontKey, kGame) == kGlyphnick ? FontChoice::Glyphnick : FontChoice::Game;
}

std::optional<std::string> storeFont(FontChoice font, Settings &settings) {
  // Just the two keys above are ever written.
  return settings.setValue(kFontKey, font == FontChoice::Glyphnick ? kGlyphnick : kGame);
}

} // namespace settings
