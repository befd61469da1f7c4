// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartupDirectory.h"

#include <cstdlib>

namespace platform {

// Either variable may be null when unset, and perUserFolder gets it as it is.
std::string userFolder() { return perUserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

} // namespace platform
