// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsLock.h"

#include "platform/AppError.h"
#include "platform/Paths.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {

// The lock is taken on the folder itself: the files in it are replaced by rename, so a lock on
// one of them would stay with the old file, and a lock file would be one more file to leave.
SettingsLock::SettingsLock(const std::string &path, std::chrono::milliseconds longestWait) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    throw IoError::fromErrno(errno, path);
  handle_ = fd;
  const auto giveUp = std::chrono::steady_clock::now() + longestWait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR)
      continue;
    // A file system without locks has nothing to hold others off with: go on as before.
    if (err != EWOULDBLOCK)
      return;
    if (std::chrono::steady_clock::now() > giveUp) {
      ::close(fd);
      handle_ = -1;
      throw LockHeldElsewhere(path);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

SettingsLock::~SettingsLock() {
  if (handle_ >= 0)
    ::close(static_cast<int>(handle_));
}

} // namespace platform
