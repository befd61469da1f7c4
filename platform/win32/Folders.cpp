// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include "platform/AppError.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Handle.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

namespace platform {

// Windows ignores a folder's read-only attribute and decides by its access list: the one sure
// answer is a file made there, and gone again at once.
bool isWritableFolder(const std::string &folder) {
  const auto wide = win32::wideOrNone(folder);
  if (!wide || wide->empty())
    return false;
  const DWORD attributes = ::GetFileAttributesW(wide->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  const std::wstring probe = *wide + L"\\.glyphnick-probe-" + std::to_wstring(::GetCurrentProcessId());
  const win32::Handle made(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return made.valid();
}

void makeFolders(const std::string &folder) {
  win32::checkWindowsName(folder);
  if (folder.empty())
    throw IoError(kInvalidFilename, folder);
  const std::wstring wide = win32::widePath(folder);
  // Every separator after the root marks a folder to make; the drive or share itself exists or not.
  for (std::size_t at = 0; at <= wide.size(); ++at) {
    if (at < wide.size() && wide[at] != L'\\' && wide[at] != L'/')
      continue;
    const std::wstring part = wide.substr(0, at);
    if (part.empty() || part.back() == L':' || part.back() == L'\\' || part.back() == L'/')
      continue;
    if (!::CreateDirectoryW(part.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS &&
        ::GetLastError() != ERROR_ACCESS_DENIED)
      win32::failLast(folder);
  }
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    win32::failLast(folder);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw IoError(kInvalidFilename, folder);
}

void enterFolder(const std::string &folder) {
  const auto wide = win32::widePath(folder);
  if (!::SetCurrentDirectoryW(wide.c_str()))
    win32::failLast(folder);
}

} // namespace platform
