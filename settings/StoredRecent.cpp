// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredRecent.h"

namespace settings {

namespace {
constexpr char kKey[] = "recent";
} // namespace

nicktext::RecentNicks storedRecent(const Preferences &preferences) {
  return nicktext::RecentNicks::fromStored(preferences.value(kKey, ""));
}

std::optional<std::string> storeRecent(const nicktext::RecentNicks &newer, Preferences preferences,
                                       std::chrono::milliseconds lockWait) {
  return preferences.updateValue(
      kKey, "",
      [&](const std::string &stored) {
        nicktext::RecentNicks recent = nicktext::RecentNicks::fromStored(stored);
        recent.rememberAll(newer);
        return recent.stored();
      },
      lockWait);
}

} // namespace settings
