// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Preferences.h"

#include <optional>
#include <string>

namespace settings {

// The font the character set is shown in: the game's own, read from its files, or Glyphnick's.
enum class FontChoice { Game, Glyphnick };

// The game's font until the player picks Glyphnick's; anything unknown reads as the game's.
FontChoice chosenFont(const Preferences &preferences = Preferences());
// A note for the status line when the preferences file is not ours and was left alone.
std::optional<std::string> storeFont(FontChoice font, Preferences preferences = Preferences());

} // namespace settings
