// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace testing_support {

// Makes `folder` the home of this process's user, where Glyphnick looks for the user's games
// and keeps its per-user files.
void useHome(const std::string &folder);

// Whether the file system takes names without regard to letter case, as Windows' does.
bool fileNamesIgnoreCase();

} // namespace testing_support
