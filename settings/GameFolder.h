#pragma once

#include <string>

namespace settings {

// Whether `folder` holds the id1 folder that name scripts are saved into.
bool holdsId1(const std::string &folder);

// Where the folder list starts: the game folder stored in the settings file while it is an
// existing absolute folder, otherwise `fallback`. Never throws.
std::string startingFolder(const std::string &fallback);

} // namespace settings
