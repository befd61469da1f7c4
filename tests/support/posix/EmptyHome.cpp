/*
 * Points HOME at a given folder and unsets XDG_DATA_HOME.
 */
#include "support/EmptyHome.h"

#include <cstdlib>

namespace testing_support {

void useHome(const std::string &folder) {
  ::setenv("HOME", folder.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
}

} // namespace testing_support
