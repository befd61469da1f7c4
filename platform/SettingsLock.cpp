#include "platform/SettingsLock.h"

#include "platform/AppError.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// Far longer than any copy holds it: a read and a write of a few bytes.
constexpr std::chrono::seconds kLongestWait(3);

std::string folderOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

// The lock is taken on the folder itself: the files in it are replaced by rename, so a lock on
// one of them would stay with the old file, and a lock file would be one more file to leave.
SettingsLock::SettingsLock(const std::string &path) {
  handle_ = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle_ < 0)
    throw IoError::fromErrno(errno, path);
  const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
  while (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR)
      continue;
    // A file system without locks has nothing to hold others off with: go on as before.
    if (err != EWOULDBLOCK)
      return;
    if (std::chrono::steady_clock::now() > giveUp) {
      ::close(handle_);
      handle_ = -1;
      throw IoError::fromErrno(EACCES, path);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

SettingsLock::~SettingsLock() {
  if (handle_ >= 0)
    ::close(handle_);
}

} // namespace platform
