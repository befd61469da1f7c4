// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CurrentDirectory.h"

#include "platform/AppError.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

namespace platform {

std::string currentDirectory() {
  // When grownText yields nothing, the empty string stands for a failed look.
  const auto directory =
      win32::grownText([](wchar_t *buffer, unsigned long size) { return ::GetCurrentDirectoryW(size, buffer); });
  return directory ? win32::utf8Of(*directory) : std::string();
}

bool setCurrentDirectory(const std::string &path) {
  try {
    // A path that widePath refuses throws AppError, which becomes false like a refused change.
    return ::SetCurrentDirectoryW(win32::widePath(path).c_str()) != 0;
  } catch (const AppError &) {
    return false;
  }
}

} // namespace platform
