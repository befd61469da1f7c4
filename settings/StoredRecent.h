// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nicktext/RecentNicks.h"
#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// The nicks Recent lists, as the preferences hold them; none until one is stored.
nicktext::RecentNicks storedRecent(const Settings &settings = current());
// Puts `newer` first in the stored list, merged while the file is locked, so that another copy's
// recent nicks stay in it. A note for the status line when the preferences file is not ours and
// was left alone; a failure to write throws.
std::optional<std::string> storeRecent(const nicktext::RecentNicks &newer, Settings &settings = current(),
                                       std::chrono::milliseconds lockWait = platform::kWindowLockWait);

} // namespace settings
