// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageChoice.h"

#include "settings/PreferenceKeys.h"

namespace settings {

namespace {
// No language code is longer; a longer value is not one.
constexpr std::size_t kLongestCode = 16;
} // namespace

std::string chosenLanguage(const Settings &settings) {
  std::string code = settings.value(kLanguageKey, "");
  return code.size() > kLongestCode ? std::string() : code;
}

std::optional<std::string> storeLanguage(const std::string &code, Settings &settings) {
  return settings.setValue(kLanguageKey, code.substr(0, kLongestCode));
}

} // namespace settings
