// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileKind.h"

#include "platform/win32/Win32Text.h"

#include <windows.h>

namespace platform {

namespace {

FileKind kindOf(const std::string &path, DWORD flags) {
  const auto wide = win32::wideOrNone(path);
  if (!wide || path.find('\0') != std::string::npos)
    return FileKind::Unknown;
  // Opened without any access, as a look at the path would be.
  HANDLE handle = ::CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::Missing : FileKind::Unknown;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  FileKind kind = FileKind::Other;
  if (::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info)) {
    if ((flags & FILE_FLAG_OPEN_REPARSE_POINT) && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
      kind = FileKind::Link;
    else
      kind = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::File;
  }
  ::CloseHandle(handle);
  return kind;
}

} // namespace

FileKind fileKind(const std::string &path) { return kindOf(path, 0); }

FileKind entryKind(const std::string &path) { return kindOf(path, FILE_FLAG_OPEN_REPARSE_POINT); }

bool isRegularFile(const std::string &path) { return fileKind(path) == FileKind::File; }

} // namespace platform
