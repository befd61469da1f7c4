// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The process's current directory as the system reports it (bytes, no trailing separator
// except for the root).
std::string currentDirectory();
// Returns false when the directory cannot be made current.
bool setCurrentDirectory(const std::string &path);

} // namespace platform
