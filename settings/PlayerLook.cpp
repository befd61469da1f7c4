// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlayerLook.h"

#include "settings/PreferenceKeys.h"

#include <algorithm>

namespace settings {

namespace {

// Only one or two digits are read, which also keeps stoi from overflowing. "", "-1" or "3a" read
// as 0, and "42" reads as 13.
int colourOf(const std::string &text) {
  if (text.empty() || text.size() > 2 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::min(std::stoi(text), PlayerLook::kLastColour);
}

// Line breaks are removed before the cut, so "ab\ncd" becomes "abcd", then the first 15 bytes.
std::string teamOf(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
  return text.substr(0, PlayerLook::kTeamLength);
}

} // namespace

PlayerLook playerLook(const Settings &settings) {
  return {colourOf(settings.value(kLookTopKey, "")), colourOf(settings.value(kLookBottomKey, "")),
          teamOf(settings.value(kLookTeamKey, ""))};
}

std::optional<std::string> storePlayerLook(const PlayerLook &look, Settings &settings) {
  const auto colour = [](int c) { return std::to_string(std::clamp(c, 0, PlayerLook::kLastColour)); };
  // The three writes reach the observers as one change, told when `together` ends.
  const Settings::Changes together(settings);
  // A file that is not ours stays so: the first note says it all.
  if (auto note = settings.setValue(kLookTopKey, colour(look.top)))
    return note;
  // The bottom's note is not looked at: once the top was stored, the file read as ours.
  settings.setValue(kLookBottomKey, colour(look.bottom));
  return settings.setValue(kLookTeamKey, teamOf(look.team));
}

// Only a stored "1" turns it on; a missing key reads as "0".
bool savesPlayerLook(const Settings &settings) { return settings.value(kSavesLookKey, "0") == "1"; }

std::optional<std::string> storeSavesPlayerLook(bool saves, Settings &settings) {
  return settings.setValue(kSavesLookKey, saves ? "1" : "0");
}

} // namespace settings
