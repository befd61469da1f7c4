// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFileSteps.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Handle.h"
#include "platform/win32/Win32Text.h"

#include <utility>
#include <windows.h>

namespace platform {

namespace {

using win32::Handle;
using win32::widePath;

// The attributes a replacement takes over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Seconds since 1601, as FILETIME counts them in tenths of microseconds, at the start of 1970.
constexpr unsigned long long kUnixEpochIn1601 = 11644473600ull;

std::time_t timeOf(const FILETIME &time) {
  const unsigned long long ticks = (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return static_cast<std::time_t>(static_cast<long long>(ticks / 10000000ull) -
                                  static_cast<long long>(kUnixEpochIn1601));
}

// The path the system reaches through `handle`, without the \\?\ prefix the call adds.
std::optional<std::string> finalPathOf(HANDLE handle) {
  auto path = win32::grownText([handle](wchar_t *buffer, unsigned long size) {
    return ::GetFinalPathNameByHandleW(handle, buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
  if (!path)
    return std::nullopt;
  if (path->compare(0, 8, L"\\\\?\\UNC\\") == 0)
    *path = L"\\\\" + path->substr(8);
  else if (path->compare(0, 4, L"\\\\?\\") == 0)
    *path = path->substr(4);
  return win32::utf8Of(*path);
}

} // namespace

std::optional<ExistingFile> existingFile(const std::string &real, const std::string &path) {
  Handle look = win32::lookAt(widePath(real), true);
  if (!look.valid()) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND)
      win32::failWith(error, path);
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(look.get(), &info))
    win32::failLast(path);
  ExistingFile old;
  old.hasOtherNames = info.nNumberOfLinks > 1;
  old.attributes = info.dwFileAttributes;
  return old;
}

std::string linkTarget(const std::string &path) {
  const Handle target = win32::lookAt(widePath(path), false);
  if (!target.valid())
    win32::failLast(path);
  const auto real = finalPathOf(target.get());
  if (!real)
    win32::failLast(path);
  return *real;
}

unsigned long long currentProcessId() { return ::GetCurrentProcessId(); }

bool processGone(unsigned long long pid) {
  // A number no process id can be belongs to no process of ours: left alone.
  if (pid == 0 || pid > MAXDWORD)
    return false;
  const Handle process(::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid)));
  if (!process.valid())
    return ::GetLastError() == ERROR_INVALID_PARAMETER;
  return ::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

void removeOwnFiles(const std::string &folder, const std::string &prefix,
                    const std::function<bool(const std::string &, std::time_t)> &stale) {
  const auto wide = win32::wideOrNone(joinPath(folder, prefix + "*"));
  if (!wide)
    return;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(wide->c_str(), &found);
  if (search == INVALID_HANDLE_VALUE)
    return;
  do {
    // Only plain files: never a folder, nor a link whose removal would say nothing of its target.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    const std::string name = win32::utf8Of(found.cFileName);
    if (name.compare(0, prefix.size(), prefix) == 0 && stale(name, timeOf(found.ftLastWriteTime)))
      if (const auto path = win32::wideOrNone(joinPath(folder, name)))
        ::DeleteFileW(path->c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

// Windows has no unnamed files.
std::optional<BinaryFile> PendingFile::createUnnamed(const std::string &, const std::string &) { return std::nullopt; }

BinaryFile PendingFile::createNamed(const std::string &name, const std::string &path) {
  try {
    BinaryFile file = BinaryFile::createNew(name);
    // Its failures are reported on the file being written, not on the temporary one.
    return BinaryFile(std::exchange(file.handle_, BinaryFile::kNoHandle), path);
  } catch (const IoError &error) {
    if (error.code() == kAccessDenied)
      throw FolderRefuses{};
    throw IoError(error.code(), path);
  }
}

bool PendingFile::nameTaken(const IoError &error) {
  return error.code() == ERROR_FILE_EXISTS || error.code() == ERROR_ALREADY_EXISTS;
}

void PendingFile::remove(const std::string &name) {
  if (const auto wide = win32::wideOrNone(name))
    ::DeleteFileW(wide->c_str());
}

// Windows files carry access lists, not an owner and mode; ReplaceFileW keeps those.
bool PendingFile::takeOver(const ExistingFile &) { return true; }

void PendingFile::publishNew() {
  file_->close();
  // Without MOVEFILE_REPLACE_EXISTING: a file another process made meanwhile is never lost.
  if (!::MoveFileExW(widePath(name_).c_str(), widePath(path_).c_str(), MOVEFILE_WRITE_THROUGH))
    win32::failLast(path_);
  name_.clear();
}

// ReplaceFileW keeps the old file's access list, creation time and streams; where the file
// system cannot, the copy is moved over it. Either way it carries the old file's attributes.
void PendingFile::replace(const ExistingFile &old) {
  file_->close();
  // Full paths: Wine's ReplaceFileW fails on relative ones.
  const std::wstring temp = widePath(fullPath(name_));
  const std::wstring target = widePath(fullPath(path_));
  const DWORD kept = old.attributes & kKeptAttributes;
  ::SetFileAttributesW(temp.c_str(), kept ? kept : FILE_ATTRIBUTE_NORMAL);
  if (::ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
    name_.clear();
    return;
  }
  const DWORD error = ::GetLastError();
  // Where ReplaceFileW is not to be had, or could not move the copy in (both names as they
  // were), a plain move; any other failure is reported as it stands.
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED &&
      error != ERROR_CALL_NOT_IMPLEMENTED)
    win32::failWith(error, path_);
  if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    win32::failLast(path_);
  name_.clear();
}

} // namespace platform
