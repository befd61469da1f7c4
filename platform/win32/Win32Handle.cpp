// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/Win32Handle.h"

namespace platform::win32 {

// No access rights are asked for, so the call succeeds on files the user may not read, and full
// sharing keeps the look from blocking other openers; backup semantics is what lets folders open
// as well.
Handle lookAt(const std::wstring &path, bool noFollow) {
  return Handle(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | (noFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
                              nullptr));
}

} // namespace platform::win32
