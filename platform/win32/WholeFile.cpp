// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/Paths.h"
#include "platform/RewriteInPlace.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Text.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <windows.h>

namespace platform {

namespace {

using win32::widePath;

// Our temporary files are named ".glyphnick-<pid>-<random>", so that a later write in the same
// folder can tell a dead copy's leftover from a file another copy is writing right now.
constexpr char kTempPrefix[] = ".glyphnick-";

// A handle that closes itself.
struct Handle {
  HANDLE value;
  explicit Handle(HANDLE h) : value(h) {}
  Handle(const Handle &) = delete;
  Handle &operator=(const Handle &) = delete;
  ~Handle() {
    if (value != INVALID_HANDLE_VALUE && value != nullptr)
      ::CloseHandle(value);
  }
  bool valid() const { return value != INVALID_HANDLE_VALUE && value != nullptr; }
};

// Opened without any access, only to look at it: a link itself when `noFollow`.
HANDLE lookAt(const std::wstring &wide, bool noFollow) {
  return ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | (noFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
}

bool processGone(unsigned long pid) {
  if (pid == 0)
    return false;
  Handle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
  if (!process.valid())
    return ::GetLastError() == ERROR_INVALID_PARAMETER;
  return ::WaitForSingleObject(process.value, 0) == WAIT_OBJECT_0;
}

// Whether a leftover named `name` was ours and nobody is writing it any more.
bool isStaleTemporary(const std::string &name) {
  if (name.compare(0, sizeof kTempPrefix - 1, kTempPrefix) != 0)
    return false;
  const std::string rest = name.substr(sizeof kTempPrefix - 1);
  const auto dash = rest.find('-');
  if (dash == std::string::npos || dash == 0)
    return false;
  char *end = nullptr;
  const unsigned long pid = std::strtoul(rest.c_str(), &end, 10);
  if (end != rest.c_str() + dash)
    return false;
  // Our own process writes one file at a time, and not now.
  return pid == ::GetCurrentProcessId() || processGone(pid);
}

void removeStaleTemporaries(const std::string &folder) {
  const auto wide = win32::wideOrNone(joinPath(folder, std::string(kTempPrefix) + "*"));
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
    if (isStaleTemporary(name))
      if (const auto path = win32::wideOrNone(joinPath(folder, name)))
        ::DeleteFileW(path->c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

std::string temporaryName(const std::string &folder) {
  static std::mt19937 random{std::random_device{}()};
  return joinPath(folder,
                  kTempPrefix + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(random() % 1000000000u));
}

// The new content, written whole and made durable in a file of its own beside `path`. None where
// the folder takes no new file.
std::optional<std::string> writeBeside(const std::string &path, const std::string &bytes) {
  for (int attempt = 0;; ++attempt) {
    const std::string name = temporaryName(folderOf(path));
    std::optional<BinaryFile> file;
    try {
      file.emplace(BinaryFile::createNew(name));
    } catch (const IoError &error) {
      if (error.code() == kAccessDenied)
        return std::nullopt;
      const bool taken = error.code() == ERROR_FILE_EXISTS || error.code() == ERROR_ALREADY_EXISTS;
      if (!taken || attempt > 100)
        // Reported as a failure on the file being written, not on the temporary one.
        throw IoError(error.code(), path);
      continue;
    }
    try {
      file->write(bytes.data(), bytes.size());
      file->sync();
      file->close();
    } catch (const IoError &error) {
      file.reset();
      ::DeleteFileW(widePath(name).c_str());
      throw IoError(error.code(), path);
    }
    return name;
  }
}

void writeNewFile(const std::string &path, const std::string &bytes) {
  const auto temp = writeBeside(path, bytes);
  if (!temp)
    throw IoError(kAccessDenied, path);
  // Without MOVEFILE_REPLACE_EXISTING: a file another process made meanwhile is never lost.
  if (!::MoveFileExW(widePath(*temp).c_str(), widePath(path).c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(widePath(*temp).c_str());
    win32::failWith(error, path);
  }
}

// The attributes a replacement takes over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the written copy in the old file's place. ReplaceFileW keeps the old file's access list,
// creation time and streams; where the file system cannot, the copy is moved over it. Either
// way it carries the old file's attributes.
void putInPlace(const std::wstring &temp, const std::wstring &target, DWORD attributes, const std::string &path) {
  ::SetFileAttributesW(temp.c_str(),
                       (attributes & kKeptAttributes) ? attributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL);
  if (::ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
    return;
  const DWORD error = ::GetLastError();
  // Where ReplaceFileW is not to be had, or could not move the copy in (both names as they
  // were), a plain move; any other failure is reported as it stands.
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED &&
      error != ERROR_CALL_NOT_IMPLEMENTED)
    win32::failWith(error, path);
  if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    win32::failLast(path);
}

// Returns false, having changed nothing, where the folder takes no new file.
bool replaceByCopy(const std::string &path, DWORD attributes, const std::string &bytes) {
  const auto temp = writeBeside(path, bytes);
  if (!temp)
    return false;
  try {
    // Full paths: Wine's ReplaceFileW fails on relative ones.
    putInPlace(widePath(fullPath(*temp)), widePath(fullPath(path)), attributes, path);
  } catch (...) {
    ::DeleteFileW(widePath(*temp).c_str());
    throw;
  }
  return true;
}

// The path the system reaches through `handle`, without the \\?\ prefix the call adds.
std::optional<std::string> finalPathOf(HANDLE handle) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0)
      return std::nullopt;
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(length);
  }
  if (buffer.compare(0, 8, L"\\\\?\\UNC\\") == 0)
    buffer = L"\\\\" + buffer.substr(8);
  else if (buffer.compare(0, 4, L"\\\\?\\") == 0)
    buffer = buffer.substr(4);
  return win32::utf8Of(buffer);
}

// The file a link at `path` leads to; throws where it leads nowhere or round in a loop.
std::string linkTarget(const std::string &path) {
  Handle target(lookAt(widePath(path), false));
  if (!target.valid())
    win32::failLast(path);
  const auto real = finalPathOf(target.value);
  if (!real)
    win32::failLast(path);
  return *real;
}

bool isReparsePoint(const std::string &path) {
  const auto wide = win32::wideOrNone(path);
  if (!wide)
    return false;
  Handle entry(lookAt(*wide, true));
  BY_HANDLE_FILE_INFORMATION info{};
  return entry.valid() && ::GetFileInformationByHandle(entry.value, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

std::string realFileOf(const std::string &path) {
  if (!isReparsePoint(path))
    return fullPath(path);
  try {
    return linkTarget(path);
  } catch (const IoError &) {
    return fullPath(path);
  }
}

bool isPlainFileName(const std::string &name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

void replaceWholeFile(const std::string &path, const std::string &bytes) {
  checkPathBytes(path);
  // The file a link or junction leads to is replaced; the link stays a link.
  const std::string real = isReparsePoint(path) ? linkTarget(path) : path;
  removeStaleTemporaries(folderOf(real));
  Handle look(lookAt(widePath(real), true));
  if (!look.valid()) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND)
      win32::failWith(error, path);
    writeNewFile(real, bytes);
    return;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(look.value, &info))
    win32::failLast(path);
  ::CloseHandle(look.value);
  look.value = INVALID_HANDLE_VALUE;
  {
    // Opening the file for writing asks the system whether the user may write it, and refuses
    // read-only files, folders and devices, before anything is written.
    auto file = BinaryFile::openExisting(real, BinaryFile::Access::Write);
    // A second name of the same file must see the change.
    if (info.nNumberOfLinks > 1) {
      rewriteInPlace(file, bytes);
      return;
    }
  }
  if (replaceByCopy(real, info.dwFileAttributes, bytes))
    return;
  auto file = BinaryFile::openExisting(real, BinaryFile::Access::Write);
  rewriteInPlace(file, bytes);
}

} // namespace platform
