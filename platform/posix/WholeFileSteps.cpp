// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFileSteps.h"

#include "platform/AppError.h"
#include "platform/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// These errors mean the folder itself takes no new file, unlike a name that is already in use.
bool refusedByFolder(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// The new name is durable once the folder is.
void syncFolder(const std::string &folder) {
  // A folder that cannot be opened, or a failed fsync, goes unreported.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Gives the unnamed file open at `fd` the name `name`; the kernel's link refuses to replace
// anything.
bool linkUnnamed(int fd, const std::string &name) {
  // The /proc entry names the open file, and following it links the unnamed file under `name`.
  // Where that entry does not exist (ENOENT), AT_EMPTY_PATH links the descriptor itself.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
    return true;
#ifdef AT_EMPTY_PATH
  if (errno == ENOENT)
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
#endif
  return false;
}

} // namespace

// Returns nothing only when `real` does not exist; any other lstat error is reported against
// `path`, the name the caller gave.
std::optional<ExistingFile> existingFile(const std::string &real, const std::string &path) {
  struct stat st {};
  if (::lstat(real.c_str(), &st) != 0) {
    if (errno != ENOENT)
      throw IoError::fromErrno(errno, path);
    return std::nullopt;
  }
  ExistingFile old;
  // A link count above one means another name shares this file.
  old.hasOtherNames = st.st_nlink != 1;
  old.owner = st.st_uid;
  old.group = st.st_gid;
  // The file type bits are kept here; takeOver masks them off.
  old.mode = st.st_mode;
  return old;
}

// Resolves every link and relative part; a dangling link or a loop throws with realpath's errno.
std::string linkTarget(const std::string &path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr)
    throw IoError::fromErrno(errno, path);
  return resolved;
}

unsigned long long currentProcessId() { return static_cast<unsigned long long>(::getpid()); }

// Signal 0 tests for the process without sending anything, and only ESRCH counts as gone, so a
// living process of another user (EPERM) keeps its file.
bool processGone(unsigned long long pid) {
  // A number no process id can be belongs to no process of ours: left alone.
  if (pid == 0 || pid > static_cast<unsigned long long>(INT_MAX))
    return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Deletes regular files in `folder` whose names start with `prefix`, that the effective user owns
// and that `stale` condemns by name and modification time. Links are not followed, and a folder
// that will not open is passed over.
void removeOwnFiles(const std::string &folder, const std::string &prefix,
                    const std::function<bool(const std::string &, std::time_t)> &stale) {
  DIR *dir = ::opendir(folder.c_str());
  if (!dir)
    return;
  const int fd = ::dirfd(dir);
  while (const dirent *entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st {};
    if (name.compare(0, prefix.size(), prefix) == 0 && ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && stale(name, st.st_mtime))
      ::unlinkat(fd, name.c_str(), 0);
  }
  ::closedir(dir);
}

// Returns nothing where the system or the file system has no unnamed files, so that a named one is
// tried. A refusing folder throws FolderRefuses.
std::optional<BinaryFile> PendingFile::createUnnamed(const std::string &folder, const std::string &path) {
#ifdef O_TMPFILE
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0)
    return BinaryFile(fd, path);
  if (refusedByFolder(errno))
    throw FolderRefuses{};
    // The file system has no unnamed files: a named one instead.
#endif
  (void)folder;
  (void)path;
  return std::nullopt;
}

// O_EXCL with O_NOFOLLOW never opens an existing file or link, so a name in use ends in an EEXIST
// error.
BinaryFile PendingFile::createNamed(const std::string &name, const std::string &path) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd >= 0)
    return BinaryFile(fd, path);
  if (refusedByFolder(errno))
    throw FolderRefuses{};
  throw IoError::fromErrno(errno, path);
}

// True only for EEXIST, the error createNamed throws for a name in use.
bool PendingFile::nameTaken(const IoError &error) { return error.code() == EEXIST; }

// A failed unlink goes unreported.
void PendingFile::remove(const std::string &name) { ::unlink(name.c_str()); }

// Returns false, having changed nothing, when the owner or group cannot be set; a chmod that fails
// after that throws.
bool PendingFile::takeOver(const ExistingFile &old) {
  const int fd = static_cast<int>(file_->handle_);
  if (::fchown(fd, old.owner, old.group) != 0)
    return false;
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  if (::fchmod(fd, old.mode & 07777) != 0)
    throw IoError::fromErrno(errno, path_);
  return true;
}

void PendingFile::publishNew() {
  const int fd = static_cast<int>(file_->handle_);
  // A link never replaces anything, so a file another process made at `path` meanwhile ends in
  // EEXIST instead of being lost.
  if (name_.empty() ? !linkUnnamed(fd, path_) : ::link(name_.c_str(), path_.c_str()) != 0)
    throw IoError::fromErrno(errno, path_);
  syncFolder(folderOf(path_));
}

// rename puts the new file in place in one step, so a reader finds the old file or the new one,
// never half of either.
void PendingFile::replace(const ExistingFile &) {
  if (name_.empty()) {
    // Unnamed: a temporary name first, since a link never replaces anything.
    const std::string name = temporaryName(folderOf(path_));
    if (!linkUnnamed(static_cast<int>(file_->handle_), name))
      throw IoError::fromErrno(errno, path_);
    name_ = name;
  }
  if (::rename(name_.c_str(), path_.c_str()) != 0)
    throw IoError::fromErrno(errno, path_);
  // The temporary name is gone once the rename succeeds.
  name_.clear();
  syncFolder(folderOf(path_));
}

} // namespace platform
