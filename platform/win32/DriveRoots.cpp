// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DriveRoots.h"

#include <windows.h>

namespace platform {

std::vector<std::string> rootsFromDriveMask(unsigned long mask) {
  std::vector<std::string> roots;
  // Bit 0 of the mask is drive A and bit 25 is Z: a mask of 0b101 gives "A:\" and "C:\".
  for (int letter = 0; letter < 26; ++letter)
    if (mask & (1ul << letter))
      roots.push_back(std::string(1, static_cast<char>('A' + letter)) + ":\\");
  return roots;
}

std::vector<std::string> mountedRoots() {
  auto roots = rootsFromDriveMask(::GetLogicalDrives());
  // With no drive reported, "C:\" is returned, so the list is never empty.
  if (roots.empty())
    roots.push_back("C:\\");
  return roots;
}

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string rootHolding(const std::string &directory, const std::vector<std::string> &roots) {
  // Drive letters match without regard to case; a drive missing from roots still gets its own
  // "X:\", and any other path falls to the first root.
  if (directory.size() >= 2 && directory[1] == ':') {
    for (const auto &root : roots)
      if (upper(root[0]) == upper(directory[0]))
        return root;
    return std::string(1, upper(directory[0])) + ":\\";
  }
  return roots.empty() ? "C:\\" : roots.front();
}

} // namespace platform
