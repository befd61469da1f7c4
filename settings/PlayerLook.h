// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// How the player looks beside the nick in the game: shirt and pants colours and a team, picked
// in the game view and written into the name script when the player asks for it.
struct PlayerLook {
  static constexpr int kLastColour = 13; // the engines clamp higher colours to 13
  static constexpr std::size_t kTeamLength = 15;

  int top = 0;
  int bottom = 0;
  std::string team;

  friend bool operator==(const PlayerLook &a, const PlayerLook &b) {
    return a.top == b.top && a.bottom == b.bottom && a.team == b.team;
  }
};

// Colours outside 0 to 13 and a team longer than 15 bytes, or holding a line break, read as the
// nearest the game takes.
PlayerLook playerLook(const Settings &settings = current());
// Each returns a note for the status line when the preferences file is not ours and was left alone.
std::optional<std::string> storePlayerLook(const PlayerLook &look, Settings &settings = current());

// Whether Save adds the colour and team lines to the script; off until the player turns it on.
bool savesPlayerLook(const Settings &settings = current());
std::optional<std::string> storeSavesPlayerLook(bool saves, Settings &settings = current());

} // namespace settings
