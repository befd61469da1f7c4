// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// The language the player chose, as a code ("de", "pt_BR"); "" to follow the system. Read
// bounded: the windows check it against the languages shipped.
std::string chosenLanguage(const Settings &settings = current());
// A note for the status line when the preferences file is not ours and was left alone.
std::optional<std::string> storeLanguage(const std::string &code, Settings &settings = current());

} // namespace settings
