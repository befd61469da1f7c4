// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// The font the character set is shown in: the game's own, read from its files, or Glyphnick's.
enum class FontChoice { Game, Glyphnick };

// The game's font until the player picks Glyphnick's; anything unknown reads as the game's.
FontChoice chosenFont(const Settings &settings = current());
// A note for the status line when the preferences file is not ours and was left alone.
std::optional<std::string> storeFont(FontChoice font, Settings &settings = current());

} // namespace settings
