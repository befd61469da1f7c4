// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Keeps other running copies of Glyphnick out of a settings file while one reads, changes and
// writes it back, so that neither loses the other's change. Every settings file in one folder
// shares the lock. A copy that holds it longer than a few seconds is taken as hung: the
// constructor then fails with "File access denied" (what Windows reports for a shared file in
// use), naming `path`. The lock goes with the process, however it ends.
class SettingsLock {
public:
  explicit SettingsLock(const std::string &path);
  ~SettingsLock();
  SettingsLock(const SettingsLock &) = delete;
  SettingsLock &operator=(const SettingsLock &) = delete;

private:
  // A POSIX descriptor or a Windows handle; -1 for none.
  std::intptr_t handle_ = -1;
};

} // namespace platform
