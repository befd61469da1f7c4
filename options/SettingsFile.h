#pragma once

#include <string>

namespace options {

inline constexpr char kSettingsFile[] = "tilk.set";

// The game directory: the first line of the settings file in the current directory.
std::string readGameDirectory();

} // namespace options
