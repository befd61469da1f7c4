// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace settings {

inline constexpr char kSettingsFile[] = "tilk.set";

// The game directory: the first line of the settings file in the current directory, read no
// further than the longest path the system takes.
std::string readGameDirectory();

// Whether the settings file's one line can hold `directory`: a CR or LF in it would end the line.
bool isStorableDirectory(const std::string &directory);

// Rewrites the settings file in the current directory whole: the directory and CR LF as its
// first line, the lines after it kept. A directory the line cannot hold is refused before
// anything is written; a file not read as ours is left as it is and the returned note says so.
[[nodiscard]] std::optional<std::string> writeGameDirectory(const std::string &directory);

} // namespace settings
