// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// The engine family the player chose; NetQuake, which writes the nick as it stands, until then.
engine::Family chosenFamily(const Settings &settings = current());
// A note for the status line when the preferences file is not ours and was left alone.
std::optional<std::string> storeFamily(engine::Family family, Settings &settings = current());

} // namespace settings
