// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AppError.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// Far longer than any copy holds the lock: a read and a write of a few bytes.
inline constexpr std::chrono::milliseconds kHungCopyWait{3000};
// What a window's thread waits at most before it gives up and tries again later.
inline constexpr std::chrono::milliseconds kWindowLockWait{200};

// The lock is held by another copy past the wait: "File access denied", as Windows reports a
// shared file in use, told apart from a refusal so that the caller may try again later.
class LockHeldElsewhere : public IoError {
public:
  explicit LockHeldElsewhere(const std::string &path) : IoError(kAccessDenied, path) {}
};

// Keeps other running copies of Glyphnick out of a settings file while one reads, changes and
// writes it back, so that neither loses the other's change. Every settings file in one folder
// shares the lock. A copy that holds it longer than `longestWait` is taken as hung, or busy:
// the constructor then throws LockHeldElsewhere, naming `path`. The lock goes with the process,
// however it ends.
class SettingsLock {
public:
  explicit SettingsLock(const std::string &path, std::chrono::milliseconds longestWait = kHungCopyWait);
  ~SettingsLock();
  SettingsLock(const SettingsLock &) = delete;
  SettingsLock &operator=(const SettingsLock &) = delete;

private:
  // A POSIX descriptor or a Windows handle; -1 for none.
  std::intptr_t handle_ = -1;
};

} // namespace platform
