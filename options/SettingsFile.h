#pragma once

#include <string>

namespace options {

inline constexpr char kSettingsFile[] = "tilk.set";

// The game directory: the first line of the settings file in the current directory.
std::string readGameDirectory();

// Rewrites the settings file in the current directory whole: the directory and CR LF, one line.
void writeGameDirectory(const std::string &directory);

} // namespace options
