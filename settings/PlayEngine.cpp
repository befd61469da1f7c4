// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlayEngine.h"

#include "platform/AppError.h"
#include "settings/PreferenceKeys.h"

namespace settings {

std::string chosenPlayEngine(engine::Family family, const Settings &settings) {
  return settings.value(playEngineKey(family), std::string());
}

std::optional<std::string> storePlayEngine(engine::Family family, const std::string &choice, Settings &settings) {
  // A NUL would make the whole file unreadable as ours.
  if (choice.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    throw platform::IoError(platform::kInvalidFilename, choice);
  // No choice and none stored: the file is left as it is, with no empty line of ours in it.
  if (choice == settings.value(playEngineKey(family), std::string()))
    return std::nullopt;
  return settings.setValue(playEngineKey(family), choice);
}

} // namespace settings
