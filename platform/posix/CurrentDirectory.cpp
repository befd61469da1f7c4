// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CurrentDirectory.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace platform {

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  // Starts with 4096 bytes and doubles the buffer while getcwd reports ERANGE; any other error
  // gives an empty string.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE)
      return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// On false, chdir's errno is left for the caller to read.
bool setCurrentDirectory(const std::string &path) { return ::chdir(path.c_str()) == 0; }

} // namespace platform
