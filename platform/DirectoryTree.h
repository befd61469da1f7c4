// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The subdirectories of `directory`, hidden ones included (isHiddenEntry tells them), sorted by name without regard to
// ASCII case. Whatever cannot be read is left out; this never throws.
std::vector<std::string> subdirectoryNames(const std::string &directory);

// The names of the entries of `folder`, sorted by their bytes. Only the first `mostEntries` the
// system lists are read, so that a folder of millions ends early. Whatever cannot be read is left
// out; this never throws.
std::vector<std::string> entryNames(const std::string &folder, std::size_t mostEntries);

} // namespace platform
