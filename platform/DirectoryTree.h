// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// The subdirectories of `directory`, hidden ones included (isHiddenEntry tells them), sorted by name without regard to
// ASCII case. Whatever cannot be read is left out; this never throws.
std::vector<std::string> subdirectoryNames(const std::string &directory);

} // namespace platform
