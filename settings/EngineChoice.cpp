// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/EngineChoice.h"

#include "settings/PreferenceKeys.h"

#include <string>

namespace settings {

engine::Family chosenFamily(const Settings &settings) {
  // A missing key reads as NetQuake's storage key.
  const std::string key = settings.value(kEngineKey, std::string(engine::storageKey(engine::Family::NetQuake)));
  // An unknown stored key also falls back to NetQuake.
  return engine::familyFromKey(key).value_or(engine::Family::NetQuake);
}

std::optional<std::string> storeFamily(engine::Family family, Settings &settings) {
  // Returns setValue's note, present only when the preferences file was left alone.
  return settings.setValue(kEngineKey, std::string(engine::storageKey(family)));
}

} // namespace settings
