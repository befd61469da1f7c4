// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsLock.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Handle.h"
#include "platform/win32/Win32Text.h"

#include <cstdint>
#include <cwctype>
#include <windows.h>

namespace platform {

namespace {

// One name for the folder however it is written: its full path, case folded as NTFS compares
// names, hashed to fit a kernel object's name.
std::wstring mutexNameFor(const std::string &folder) {
  std::wstring full = win32::widePath(fullPath(folder));
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/'))
    full.pop_back();
  std::uint64_t hash = 14695981039346656037ull;
  for (wchar_t c : full) {
    hash ^= static_cast<std::uint64_t>(c == L'/' ? L'\\' : std::towupper(c));
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  ::swprintf(name, 64, L"Local\\Glyphnick-settings-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

} // namespace

// A file lock cannot be taken on a folder, and the files in it are replaced whole, so a lock
// on one of them would stay with the old file: the folder's lock is a named mutex instead. An
// owner that ends without letting go abandons it, and the next waiter takes it over.
SettingsLock::SettingsLock(const std::string &path, std::chrono::milliseconds longestWait) {
  win32::Handle mutex(::CreateMutexW(nullptr, FALSE, mutexNameFor(folderOf(path)).c_str()));
  if (!mutex.valid())
    win32::failLast(path);
  const DWORD waited = ::WaitForSingleObject(mutex.get(), static_cast<DWORD>(longestWait.count()));
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED)
    throw LockHeldElsewhere(path);
  handle_ = reinterpret_cast<std::intptr_t>(mutex.release());
}

SettingsLock::~SettingsLock() {
  if (handle_ == -1)
    return;
  HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
  ::ReleaseMutex(mutex);
  ::CloseHandle(mutex);
}

} // namespace platform
