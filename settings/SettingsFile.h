// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <optional>
#include <string>

namespace settings {

inline constexpr char kSettingsFile[] = "tilk.set";

// What reading the settings file says of a line longer than the longest path the system takes.
inline constexpr platform::Marked kFolderTooLong =
    GLYPHNICK_TEXT("settings", "Folder in tilk.set is longer than the system takes");

// The game directory: the first line of the settings file in the current directory, read no
// further than the longest path the system takes; a longer line fails with kFolderTooLong.
std::string readGameDirectory();

// Whether the settings file's one line can hold `directory`: a CR or LF in it would end the line,
// and another control character would make the file one that is not read as ours.
bool isStorableDirectory(const std::string &directory);
// Why the line cannot hold `directory`; none when it can.
std::optional<platform::Text> storageRefusal(const std::string &directory);

// Rewrites the settings file in the current directory whole: the directory as its one line, in
// the line end the file had (CR LF for a new one). A directory the line cannot hold is refused
// before anything is written; a file not read as ours (see isOwnGameFolderFile) is left as it is
// and the returned note says so.
[[nodiscard]] std::optional<platform::Text> writeGameDirectory(const std::string &directory);

} // namespace settings
