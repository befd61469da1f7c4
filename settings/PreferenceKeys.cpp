// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferenceKeys.h"

namespace settings {

std::string playEngineKey(engine::Family family) { return "play-" + std::string(engine::storageKey(family)); }

const std::vector<std::string_view> &ownPreferenceKeys() {
  // The play keys are held here as strings for the program's life, so the string_views below point
  // into storage that stays.
  static const std::vector<std::string> playKeys = [] {
    std::vector<std::string> keys;
    for (engine::Family family : engine::kFamilies)
      keys.push_back(playEngineKey(family));
    return keys;
  }();
  // Built once, at the first call; the fixed keys come first and the play key of each family
  // follows.
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> all = {kEngineKey,     kFontKey,        kRecentKey,    kLookTopKey,
                                         kLookBottomKey, kLookTeamKey,    kSavesLookKey, kScaleKey,
                                         kCellGridKey,   kClosedEmptyKey, kLanguageKey};
    all.insert(all.end(), playKeys.begin(), playKeys.end());
    return all;
  }();
  return keys;
}

} // namespace settings
