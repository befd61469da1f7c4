// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredRecent.h"

#include "settings/PreferenceKeys.h"

namespace settings {

nicktext::RecentNicks storedRecent(const Settings &settings) {
  return nicktext::RecentNicks::fromStored(settings.value(kRecentKey, ""));
}

std::optional<std::string> storeRecent(const nicktext::RecentNicks &newer, Settings &settings,
                                       std::chrono::milliseconds lockWait) {
  // The lambda merges into the stored value it is handed, not into this copy's list. Nicks another
  // copy stored there meanwhile stay, behind `newer`.
  return settings.updateValue(
      kRecentKey, "",
      [&](const std::string &stored) {
        nicktext::RecentNicks recent = nicktext::RecentNicks::fromStored(stored);
        recent.rememberAll(newer);
        return recent.stored();
      },
      lockWait);
}

nick::NickString nickToReopen(const Settings &settings) {
  const auto nicks = storedRecent(settings).nicks();
  // A closed-empty mark wins over a non-empty Recent. Any stored value but "1" counts as not
  // marked.
  if (nicks.empty() || settings.value(kClosedEmptyKey, "0") == "1")
    return {};
  return nicks.front();
}

std::optional<std::string> storeClosedEmpty(bool empty, Settings &settings) {
  const bool noted = settings.value(kClosedEmptyKey, "0") == "1";
  // Nothing is written when the mark already matches. Nothing is written either when marking empty
  // with Recent empty, since nickToReopen already gives none then.
  if (empty == noted || (empty && storedRecent(settings).nicks().empty()))
    return std::nullopt;
  return settings.setValue(kClosedEmptyKey, empty ? "1" : "0");
}

} // namespace settings
