// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredRecent.h"

#include "settings/PreferenceKeys.h"

namespace settings {

nicktext::RecentNicks storedRecent(const Settings &settings) {
  return nicktext::RecentNicks::fromStored(settings.value(kRecentKey, ""));
}

std::optional<std::string> storeRecent(const nicktext::RecentNicks &newer, Settings &settings,
                                       std::chrono::milliseconds lockWait) {
  return settings.updateValue(
      kRecentKey, "",
      [&](const std::string &stored) {
        nicktext::RecentNicks recent = nicktext::RecentNicks::fromStored(stored);
        recent.rememberAll(newer);
        return recent.stored();
      },
      lockWait);
}

} // namespace settings
