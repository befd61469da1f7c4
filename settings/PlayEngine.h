// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// The engine Play starts for the family, as the player chose it in Options: "" until then, when
// Play takes the first one found.
std::string chosenPlayEngine(engine::Family family, const Settings &settings = current());
// Remembers the choice ("" to go back to the first one found). A choice that the one line cannot
// hold (a line break or a NUL in it) throws "Invalid filename"; a note for the status line comes back when
// the preferences file is not ours and was left alone.
std::optional<std::string> storePlayEngine(engine::Family family, const std::string &choice,
                                           Settings &settings = current());

} // namespace settings
