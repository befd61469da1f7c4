// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/System.h"

#include <cstdlib>

namespace testing_support {

void useHome(const std::string &folder) {
  ::setenv("HOME", folder.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
}

// POSIX file systems are taken to be case-sensitive.
bool fileNamesIgnoreCase() { return false; }

} // namespace testing_support
