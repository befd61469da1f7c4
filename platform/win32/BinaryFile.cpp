// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BinaryFile.h"
#include "platform/OpenWatch.h"

#include "platform/AppError.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Handle.h"
#include "platform/win32/Win32Text.h"

#include <algorithm>
#include <utility>
#include <windows.h>

namespace platform {

namespace {

using win32::failLast;
using win32::failWith;
using win32::widePath;

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// While Glyphnick reads a file, others may read it and replace it; while it writes one, others
// may only read it.
DWORD shareFor(DWORD desired) {
  return desired & GENERIC_WRITE ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_DELETE;
}

DWORD desiredFor(BinaryFile::Access access) {
  switch (access) {
  case BinaryFile::Access::Read:
    return GENERIC_READ;
  case BinaryFile::Access::Write:
    return GENERIC_WRITE;
  case BinaryFile::Access::ReadWrite:
    break;
  }
  return GENERIC_READ | GENERIC_WRITE;
}

// A folder is refused as an invalid name, as the POSIX side does; a missing path is left to the
// open to report.
void refuseFolder(const std::wstring &wide, const std::string &path) {
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw IoError(kInvalidFilename, path);
}

// Only files on a disk: a console, a pipe or a device is refused, as access is to a locked file.
// With `noFollow` a link or any other reparse point in the path's place is opened as itself,
// and refused.
HANDLE checkedOpen(const std::string &path, DWORD desired, DWORD disposition, bool noFollow = false) {
  win32::checkWindowsName(path);
  const std::wstring wide = widePath(path);
  refuseFolder(wide, path);
  win32::Handle handle(::CreateFileW(wide.c_str(), desired, shareFor(desired), nullptr, disposition,
                                     FILE_ATTRIBUTE_NORMAL | (noFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr));
  if (!handle.valid()) {
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    // A folder that appeared between the look and the open.
    failWith(error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
                     (attributes & FILE_ATTRIBUTE_DIRECTORY)
                 ? ERROR_DIRECTORY
                 : error,
             path);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  // The read-only attribute is checked here too, as the POSIX side checks the permission bits:
  // Wine run as root, for one, lets the open through.
  if (::GetFileType(handle.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (noFollow && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) ||
      ((desired & GENERIC_WRITE) && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)))
    throw IoError(kAccessDenied, path);
  return handle.release();
}

std::intptr_t asHandle(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// Chunks below the 4 GB a single ReadFile or WriteFile can move.
constexpr std::size_t kChunk = 1u << 30;

} // namespace

void checkPathBytes(const std::string &path) { win32::checkWindowsName(path); }

BinaryFile BinaryFile::openExisting(const std::string &path, Access access) {
  noteOpen(path, access == Access::Read);
  return BinaryFile(asHandle(checkedOpen(path, desiredFor(access), OPEN_EXISTING)), path);
}

BinaryFile BinaryFile::openOwnFileNoFollow(const std::string &path, Access access) {
  noteOpen(path, access == Access::Read);
  return BinaryFile(asHandle(checkedOpen(path, desiredFor(access), OPEN_EXISTING, true)), path);
}

BinaryFile BinaryFile::createNew(const std::string &path) {
  return BinaryFile(asHandle(checkedOpen(path, GENERIC_WRITE, CREATE_NEW)), path);
}

BinaryFile::BinaryFile(BinaryFile &&other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), path_(std::move(other.path_)) {}

BinaryFile::~BinaryFile() {
  if (handle_ != kNoHandle)
    ::CloseHandle(handleOf(handle_));
}

void BinaryFile::fail(int err) const { failWith(static_cast<unsigned long>(err), path_); }

std::size_t BinaryFile::readSome(void *buffer, std::size_t size) {
  auto *out = static_cast<char *>(buffer);
  std::size_t done = 0;
  while (done < size) {
    DWORD got = 0;
    const auto want = static_cast<DWORD>(std::min(size - done, kChunk));
    if (!::ReadFile(handleOf(handle_), out + done, want, &got, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE)
        break;
      fail(static_cast<int>(error));
    }
    if (got == 0)
      break;
    done += got;
  }
  return done;
}

void BinaryFile::read(void *buffer, std::size_t size) {
  if (readSome(buffer, size) != size)
    throw IoError(kReadBeyondEnd, path_);
}

void BinaryFile::skip(std::size_t size) {
  char sink[4096];
  while (size > 0) {
    const std::size_t part = std::min(size, sizeof sink);
    read(sink, part);
    size -= part;
  }
}

void BinaryFile::write(const void *buffer, std::size_t size) {
  const auto *in = static_cast<const char *>(buffer);
  std::size_t done = 0;
  while (done < size) {
    DWORD put = 0;
    const auto want = static_cast<DWORD>(std::min(size - done, kChunk));
    if (!::WriteFile(handleOf(handle_), in + done, want, &put, nullptr))
      fail(static_cast<int>(::GetLastError()));
    if (put == 0)
      fail(ERROR_DISK_FULL);
    done += put;
  }
}

void BinaryFile::seek(long long offset) {
  LARGE_INTEGER to{};
  to.QuadPart = offset;
  if (!::SetFilePointerEx(handleOf(handle_), to, nullptr, FILE_BEGIN))
    fail(static_cast<int>(::GetLastError()));
}

std::uint64_t BinaryFile::size() const {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handleOf(handle_), &size))
    failLast(path_);
  return static_cast<std::uint64_t>(size.QuadPart);
}

void BinaryFile::truncate(std::uint64_t size) {
  // The end of a file is set at the file pointer; the pointer itself stays where it was.
  LARGE_INTEGER here{}, zero{}, to{};
  to.QuadPart = static_cast<long long>(size);
  if (!::SetFilePointerEx(handleOf(handle_), zero, &here, FILE_CURRENT) ||
      !::SetFilePointerEx(handleOf(handle_), to, nullptr, FILE_BEGIN) || !::SetEndOfFile(handleOf(handle_)) ||
      !::SetFilePointerEx(handleOf(handle_), here, nullptr, FILE_BEGIN))
    fail(static_cast<int>(::GetLastError()));
}

// Only sparse files have holes on Windows, and Glyphnick never makes one.
void BinaryFile::claimSpace(std::uint64_t) {}

void BinaryFile::sync() {
  if (!::FlushFileBuffers(handleOf(handle_)))
    fail(static_cast<int>(::GetLastError()));
}

void BinaryFile::close() {
  const std::intptr_t handle = std::exchange(handle_, kNoHandle);
  if (handle != kNoHandle && !::CloseHandle(handleOf(handle)))
    fail(static_cast<int>(::GetLastError()));
}

} // namespace platform
