// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePlaces.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string registryFolder(const std::string &value) {
  constexpr std::size_t kMostChars = 32767;
  if (value.size() > kMostChars)
    return {};
  std::string folder = value;
  // Both separators are taken, so the root checks below read "d:/x" as d:\x.
  std::replace(folder.begin(), folder.end(), '/', '\\');
  const bool refused = std::any_of(folder.begin(), folder.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("\"<>|*?").find(c) != std::string_view::npos;
  });
  if (refused)
    return {};
  std::size_t root = 0;
  // A drive path's root is its first three bytes, and any colon after the drive's own is refused.
  if (folder.size() >= 3 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':' &&
      folder[2] == '\\') {
    root = 3;
    if (folder.find(':', 2) != std::string::npos)
      return {};
  } else if (folder.size() >= 5 && folder.compare(0, 2, "\\\\") == 0) {
    // The server name must not be empty, a share name must follow its separator, and no colon may
    // appear; for \\srv\games the separator is at 5 and the root at 6.
    const std::size_t share = folder.find('\\', 2);
    if (share == std::string::npos || share == 2 || share + 1 >= folder.size() || folder[share + 1] == '\\' ||
        folder.find(':') != std::string::npos)
      return {};
    root = share + 1;
  } else {
    return {};
  }
  while (folder.size() > root && folder.back() == '\\')
    folder.pop_back();
  return folder;
}

} // namespace platform
