// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CurrentDirectory.h"

#include "platform/AppError.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

namespace platform {

std::string currentDirectory() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0)
      return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return win32::utf8Of(buffer);
    }
    buffer.resize(length);
  }
}

bool setCurrentDirectory(const std::string &path) {
  try {
    return ::SetCurrentDirectoryW(win32::widePath(path).c_str()) != 0;
  } catch (const AppError &) {
    return false;
  }
}

} // namespace platform
