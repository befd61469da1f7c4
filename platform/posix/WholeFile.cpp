// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/Paths.h"
#include "platform/RewriteInPlace.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Our temporary files are named ".glyphnick-<pid>-<random>", so that a later write in the same
// folder can tell a dead copy's leftover from a file another copy is writing right now.
constexpr char kTempPrefix[] = ".glyphnick-";
// Older versions left ".glyphnick-XXXXXX" without a process id: gone once this old.
constexpr std::time_t kOldStyleStale = 10 * 60;

bool processGone(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Whether a leftover named `name` was ours and nobody is writing it any more.
bool isStaleTemporary(const std::string &name, const struct stat &st) {
  if (name.compare(0, sizeof kTempPrefix - 1, kTempPrefix) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
    return false;
  const std::string rest = name.substr(sizeof kTempPrefix - 1);
  const auto dash = rest.find('-');
  if (dash == std::string::npos)
    return rest.size() == 6 && std::time(nullptr) - st.st_mtime > kOldStyleStale;
  char *end = nullptr;
  const long pid = std::strtol(rest.c_str(), &end, 10);
  if (end != rest.c_str() + dash)
    return false;
  // Our own process writes one file at a time, and not now.
  return pid == ::getpid() || processGone(pid);
}

void removeStaleTemporaries(const std::string &folder) {
  DIR *dir = ::opendir(folder.c_str());
  if (!dir)
    return;
  const int fd = ::dirfd(dir);
  while (const dirent *entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st {};
    if (name.compare(0, sizeof kTempPrefix - 1, kTempPrefix) == 0 &&
        ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && isStaleTemporary(name, st))
      ::unlinkat(fd, name.c_str(), 0);
  }
  ::closedir(dir);
}

std::string temporaryName(const std::string &folder) {
  static std::mt19937 random{std::random_device{}()};
  return joinPath(folder, kTempPrefix + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000000u));
}

bool refusedByFolder(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// A file being written beside its final place. On Linux it has no name until it is published,
// so that a kill leaves nothing; elsewhere it has a temporary name from the start.
class PendingFile {
public:
  // None where the folder takes no new file.
  static std::optional<PendingFile> create(const std::string &folder, const std::string &reportedPath) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
      return PendingFile(fd, folder, reportedPath, {});
    if (refusedByFolder(errno))
      return std::nullopt;
    // The file system has no unnamed files: named ones below.
#endif
    for (int attempt = 0;; ++attempt) {
      const std::string name = temporaryName(folder);
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd >= 0)
        return PendingFile(fd, folder, reportedPath, name);
      if (refusedByFolder(errno))
        return std::nullopt;
      if (errno != EEXIST || attempt > 100)
        throw IoError::fromErrno(errno, reportedPath);
    }
  }

  PendingFile(PendingFile &&other) noexcept
      : fd_(std::exchange(other.fd_, -1)), folder_(std::move(other.folder_)), path_(std::move(other.path_)),
        name_(std::move(other.name_)) {}
  PendingFile &operator=(PendingFile &&) = delete;
  ~PendingFile() {
    if (fd_ >= 0)
      ::close(fd_);
    if (!name_.empty())
      ::unlink(name_.c_str());
  }

  int fd() const { return fd_; }

  // Writes all of `bytes` and makes them durable.
  void writeAll(const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0)
        throw IoError::fromErrno(errno, path_);
      done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0)
      throw IoError::fromErrno(errno, path_);
  }

  // Gives the file another's owner, group and permissions; false when the owner or group cannot
  // be given (only root may give a file away).
  bool copyModeAndOwner(const struct stat &old) {
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0)
      return false;
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fchmod(fd_, old.st_mode & 07777) != 0)
      throw IoError::fromErrno(errno, path_);
    return true;
  }

  // Puts the file in `target`'s place: replacing it, or only where nothing is, so that a file
  // another process made meanwhile is never lost. Returns false when `onlyIfAbsent` found one.
  bool publish(const std::string &target, bool onlyIfAbsent) {
    if (name_.empty()) {
      // Unnamed: give it a name; the kernel's link refuses to replace anything.
      const std::string name = onlyIfAbsent ? target : temporaryName(folder_);
      if (!linkUnnamed(name)) {
        if (errno == EEXIST && onlyIfAbsent)
          return false;
        throw IoError::fromErrno(errno, path_);
      }
      if (onlyIfAbsent)
        return finish();
      name_ = name;
    }
    if (onlyIfAbsent) {
      if (::link(name_.c_str(), target.c_str()) != 0) {
        if (errno == EEXIST)
          return false;
        throw IoError::fromErrno(errno, path_);
      }
      return finish();
    }
    if (::rename(name_.c_str(), target.c_str()) != 0)
      throw IoError::fromErrno(errno, path_);
    name_.clear();
    return finish();
  }

private:
  PendingFile(int fd, std::string folder, std::string path, std::string name)
      : fd_(fd), folder_(std::move(folder)), path_(std::move(path)), name_(std::move(name)) {}

  bool linkUnnamed(const std::string &name) const {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
#ifdef AT_EMPTY_PATH
    if (errno == ENOENT)
      return ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
#endif
    return false;
  }

  // The new name is durable once the folder is.
  bool finish() {
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return true;
  }

  int fd_;
  std::string folder_;
  std::string path_;
  std::string name_; // the temporary name while it has one
};

void writeNewFile(const std::string &path, const std::string &bytes) {
  auto pending = PendingFile::create(folderOf(path), path);
  if (!pending)
    throw IoError::fromErrno(EACCES, path);
  pending->writeAll(bytes);
  if (!pending->publish(path, true))
    throw IoError::fromErrno(EEXIST, path);
}

// Returns false, having changed nothing, where the folder takes no new file or the copy cannot
// have the old file's owner and group.
bool replaceByRename(const std::string &path, const struct stat &old, const std::string &bytes) {
  auto pending = PendingFile::create(folderOf(path), path);
  if (!pending || !pending->copyModeAndOwner(old))
    return false;
  pending->writeAll(bytes);
  pending->publish(path, false);
  return true;
}

} // namespace

std::string realFileOf(const std::string &path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
    return fullPath(path);
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr)
    return fullPath(path);
  return resolved;
}

bool isPlainFileName(const std::string &name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

void replaceWholeFile(const std::string &path, const std::string &bytes) {
  checkPathBytes(path);
  struct stat st {};
  std::string real = path;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The file the link leads to is replaced; a link that leads nowhere is not followed into
    // making a file, and a loop says so.
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
      throw IoError::fromErrno(errno, path);
    real = resolved;
  }
  const std::string folder = folderOf(real);
  removeStaleTemporaries(folder);
  if (::lstat(real.c_str(), &st) != 0) {
    if (errno != ENOENT)
      throw IoError::fromErrno(errno, path);
    writeNewFile(real, bytes);
    return;
  }
  {
    // Opening the file for writing asks the system whether the user may write it, and refuses
    // read-only files, folders, pipes and devices, before anything is written.
    auto file = BinaryFile::openExisting(real, BinaryFile::Access::Write);
    // A second name of the same file must see the change.
    if (st.st_nlink != 1) {
      rewriteInPlace(file, bytes);
      return;
    }
  }
  if (replaceByRename(real, st, bytes))
    return;
  auto file = BinaryFile::openExisting(real, BinaryFile::Access::Write);
  rewriteInPlace(file, bytes);
}

} // namespace platform
