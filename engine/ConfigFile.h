// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Configs are a few kilobytes; anything far bigger is not one.
inline constexpr std::size_t kMaxConfigBytes = 1024 * 1024;

// The bytes of a script or config the player chose. A folder, anything but a regular file, a
// file over kMaxConfigBytes or one that cannot be read throws platform::AppError with a
// sentence for the status line that names the file.
std::string readConfigFile(const std::string &path);

} // namespace engine
