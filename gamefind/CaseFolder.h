// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace gamefind {

// The entry of `folder` named `name` but for ASCII case, as the game's own files may be spelt
// (a Steam copy holds ID1/PAK0.PAK): the exact name when it exists, otherwise the first match
// among a bounded number of entries. None when there is no such entry of the wanted kind.
std::optional<std::string> entryIgnoringCase(const std::string &folder, const std::string &name, bool wantFolder);

// The game's id1 folder inside `gameFolder` as it is spelt on disk; "id1" below it when absent.
std::string id1Folder(const std::string &gameFolder);

// Whether `gameFolder` holds an id1 folder in any spelling.
bool holdsId1(const std::string &gameFolder);

// Whether `gameFolder` holds the game itself: an id1 folder with pak0.pak, in any spelling.
bool holdsGame(const std::string &gameFolder);

} // namespace gamefind
