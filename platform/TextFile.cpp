// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"

#include "platform/BinaryFile.h"

#include <algorithm>
#include <string_view>

namespace platform {

std::string readFirstLine(const std::string &path, std::size_t longest) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  std::string line;
  char chunk[512];
  while (line.size() < longest) {
    // Each read asks only what is left below `longest`: for 1000 it reads 512, then 488.
    const std::size_t n = file.readSome(chunk, std::min(sizeof chunk, longest - line.size()));
    const std::string_view got(chunk, n);
    const auto end = got.find_first_of("\r\n");
    line.append(got.substr(0, end));
    // Ends at a line break or at the end of the file.
    if (end != std::string_view::npos || n == 0)
      break;
  }
  // An explicit close, so that a failing close throws instead of passing unseen in the destructor.
  file.close();
  return line;
}

std::string readUpTo(const std::string &path, std::size_t longest) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  // The one byte past `longest` shows a longer file; readSome fills it unless the file ends first.
  std::string bytes(longest + 1, '\0');
  bytes.resize(file.readSome(bytes.data(), bytes.size()));
  file.close();
  return bytes;
}

} // namespace platform
