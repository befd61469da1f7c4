// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/Win32Error.h"

#include <windows.h>

namespace platform::win32 {

IoError errorFor(unsigned long code, const std::string &path) {
  switch (code) {
  case ERROR_INVALID_NAME:
  case ERROR_BAD_PATHNAME:
  case ERROR_DIRECTORY:
  case ERROR_FILENAME_EXCED_RANGE:
  case ERROR_INVALID_DRIVE:
  case ERROR_NOT_A_REPARSE_POINT:
    return IoError(kInvalidFilename, path);
  case ERROR_WRITE_PROTECT:
  case ERROR_CANT_ACCESS_FILE:
  case ERROR_PIPE_BUSY: // a pipe that will not open without waiting
    return IoError(kAccessDenied, path);
  case ERROR_HANDLE_DISK_FULL:
  case ERROR_DISK_FULL:
    return IoError(kDiskFull, path);
  case ERROR_HANDLE_EOF:
    return IoError(kReadBeyondEnd, path);
  default:
    // Not found (2), path not found (3), too many open files (4), access denied (5), a loop of
    // links (1921), and the rest as the system numbers them: a sharing violation reads
    // "I/O error 32", the system's own number for it.
    return IoError(static_cast<int>(code), path);
  }
}

void failWith(unsigned long code, const std::string &path) { throw errorFor(code, path); }

void failLast(const std::string &path) { failWith(::GetLastError(), path); }

} // namespace platform::win32

namespace platform {

IoError IoError::fromLastError(const std::string &path) { return win32::errorFor(::GetLastError(), path); }

} // namespace platform
