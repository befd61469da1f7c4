// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredRecent.h"

#include "settings/PreferenceKeys.h"

namespace settings {

nicktext::RecentNicks storedRecent(const Preferences &preferences) {
  return nicktext::RecentNicks::fromStored(preferences.value(kRecentKey, ""));
}

std::optional<std::string> storeRecent(const nicktext::RecentNicks &newer, Preferences preferences,
                                       std::chrono::milliseconds lockWait) {
  return preferences.updateValue(
      kRecentKey, "",
      [&](const std::string &stored) {
        nicktext::RecentNicks recent = nicktext::RecentNicks::fromStored(stored);
        recent.rememberAll(newer);
        return recent.stored();
      },
      lockWait);
}

} // namespace settings
