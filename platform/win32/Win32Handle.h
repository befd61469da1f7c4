// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <windows.h>

namespace platform::win32 {

// A handle that closes itself. Calls give failure as INVALID_HANDLE_VALUE or as null; both mean none.
class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(Handle &&other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle(const Handle &) = delete;
  Handle &operator=(const Handle &) = delete;
  ~Handle() { close(); }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  // Hands the handle over to the caller, who closes it.
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
  void close() {
    if (valid())
      ::CloseHandle(release());
  }

private:
  HANDLE handle_;
};

// `path` opened without any access, only to look at it: a link itself (any reparse point) when
// `noFollow`. Folders open too.
Handle lookAt(const std::wstring &path, bool noFollow);

} // namespace platform::win32
