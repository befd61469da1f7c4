// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// The keys Glyphnick stores in glyphnick.ini, written once: each choice reads and writes its own,
// and a file holding any of them is one of ours (ownPreferenceKeys).
inline constexpr char kEngineKey[] = "engine";
inline constexpr char kFontKey[] = "font";
inline constexpr char kRecentKey[] = "recent";
inline constexpr char kLookTopKey[] = "look.top";
inline constexpr char kLookBottomKey[] = "look.bottom";
inline constexpr char kLookTeamKey[] = "look.team";
inline constexpr char kSavesLookKey[] = "save.look";
inline constexpr char kScaleKey[] = "scale";
inline constexpr char kCellGridKey[] = "cell-grid";
inline constexpr char kLanguageKey[] = "language";
inline constexpr char kClosedEmptyKey[] = "closed-empty";

// The engine Play starts for a family: "play-" and the family's stored name.
std::string playEngineKey(engine::Family family);

// Every key above, the play engine of each family included.
const std::vector<std::string_view> &ownPreferenceKeys();

} // namespace settings
