// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileKind.h"

#include "platform/win32/Win32Handle.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

namespace platform {

namespace {

FileKind kindOf(const std::string &path, bool noFollow) {
  // A path that can't be made wide or holds a NUL byte is Unknown, without asking the file system.
  const auto wide = win32::wideOrNone(path);
  if (!wide || path.find('\0') != std::string::npos)
    return FileKind::Unknown;
  const win32::Handle handle = win32::lookAt(*wide, noFollow);
  if (!handle.valid()) {
    const DWORD error = ::GetLastError();
    // Only a not-found error counts as Missing; a denied or otherwise failed look is Unknown, as
    // the entry may still exist.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::Missing : FileKind::Unknown;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  FileKind kind = FileKind::Other;
  // A handle that is not on disk (a console, a pipe or a device) stays Other, as does one whose
  // information can't be read.
  if (::GetFileType(handle.get()) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle.get(), &info)) {
    // Only the no-follow look sees a reparse point as itself, so fileKind never returns Link.
    if (noFollow && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
      kind = FileKind::Link;
    else
      kind = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::File;
  }
  return kind;
}

} // namespace

FileKind fileKind(const std::string &path) { return kindOf(path, false); }

FileKind entryKind(const std::string &path) { return kindOf(path, true); }

unsigned long nameCount(const std::string &path) {
  const auto wide = win32::wideOrNone(path);
  if (!wide || path.find('\0') != std::string::npos)
    return 0;
  const win32::Handle handle = win32::lookAt(*wide, true);
  BY_HANDLE_FILE_INFORMATION info{};
  // A failed look or unreadable information gives 0.
  if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info))
    return 0;
  return info.nNumberOfLinks;
}

bool isSingleNamedFile(const std::string &path) {
  const auto wide = win32::wideOrNone(path);
  if (!wide || path.find('\0') != std::string::npos)
    return false;
  const win32::Handle handle = win32::lookAt(*wide, true);
  BY_HANDLE_FILE_INFORMATION info{};
  // True only for a disk file, seen without following links, that is neither a reparse point nor a
  // folder and has exactly one name, so a hard-linked file is refused.
  return handle.valid() && ::GetFileType(handle.get()) == FILE_TYPE_DISK &&
         ::GetFileInformationByHandle(handle.get(), &info) &&
         !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
         info.nNumberOfLinks == 1;
}

FileStamp fileStamp(const std::string &path) {
  const auto wide = win32::wideOrNone(path);
  if (!wide || path.find('\0') != std::string::npos)
    return {};
  const win32::Handle handle = win32::lookAt(*wide, false);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info))
    return {};
  // The 32-bit halves are joined high first: high 1 and low 2 give 4294967298.
  const auto join = [](DWORD high, DWORD low) { return (std::uint64_t(high) << 32) | low; };
  // The stamp is built from the file index, the size and the last write time; any failure before
  // this gives a default stamp.
  return {join(info.nFileIndexHigh, info.nFileIndexLow), join(info.nFileSizeHigh, info.nFileSizeLow),
          std::int64_t(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime))};
}

bool isHiddenEntry(const std::string &path) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  // A leading dot in the last name is hidden by name alone, as "C:\games\.cfg" is; otherwise the
  // hidden attribute decides, and an unreadable attribute means not hidden.
  if (start < path.size() && path[start] == '.')
    return true;
  const auto wide = win32::wideOrNone(path);
  if (!wide)
    return false;
  const DWORD attributes = ::GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

} // namespace platform
