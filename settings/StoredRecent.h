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

// The nick to start with, as editors reopen the last document: the one Glyphnick was closed with,
// first in Recent, or none when it was closed with an empty nick.
nick::NickString nickToReopen(const Settings &settings = current());
// Notes at closing whether the nick was empty, so that the next start opens none. Written only
// where it changes what the next start opens: a first run that never had a nick writes nothing.
// A note for the status line when the preferences file is not ours; a failure to write throws.
std::optional<std::string> storeClosedEmpty(bool empty, Settings &settings = current());

} // namespace settings
