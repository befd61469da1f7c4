#pragma once

#include <string>

namespace testing_support {

// Makes `folder` the home of this process's user, where Glyphnick looks for the user's games
// and keeps its per-user files.
void useHome(const std::string &folder);

} // namespace testing_support
