// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BinaryFile.h"
#include "platform/OpenWatch.h"

#include "platform/AppError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kAnyRead = S_IRUSR | S_IRGRP | S_IROTH;
// Non-blocking, so that a pipe without a writer or a device never holds the program up; never
// the process's controlling terminal.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

[[noreturn]] void failOpen(int fd, int err, const std::string &path) {
  if (fd >= 0)
    ::close(fd);
  throw IoError::fromErrno(err, path);
}

// Why a file of this type cannot be opened as a Windows program opens a file; 0 for a regular
// file. Pipes, sockets and devices are refused as access is refused to CON or a locked file.
int refusalFor(mode_t mode) {
  if (S_ISREG(mode))
    return 0;
  return S_ISDIR(mode) ? EISDIR : EACCES;
}

// Refuses an existing path that is not a regular file before anything opens it: opening a
// device can itself do something. A missing one is left to open() to report. `look` is stat, or
// lstat to see a link itself.
void checkExistingType(const std::string &path, int (*look)(const char *, struct stat *) = ::stat) {
  struct stat st {};
  if (look(path.c_str(), &st) != 0) {
    if (errno == ENOENT)
      return;
    throw IoError::fromErrno(errno, path);
  }
  if (S_ISLNK(st.st_mode))
    throw IoError::fromErrno(EACCES, path);
  if (const int err = refusalFor(st.st_mode))
    throw IoError::fromErrno(err, path);
}

// Checks the opened file itself, in case another took the path's place since it was looked at,
// and makes reads and writes wait for the disk again.
void checkOpened(int fd, const std::string &path, bool writing) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    failOpen(fd, errno, path);
  if (const int err = refusalFor(st.st_mode))
    failOpen(fd, err, path);
  if ((st.st_mode & (writing ? kAnyWrite : kAnyRead)) == 0)
    failOpen(fd, EACCES, path);
  // Of the flags this call can change, only O_NONBLOCK was set: clearing them all clears it.
  if (::fcntl(fd, F_SETFL, 0) != 0)
    failOpen(fd, errno, path);
}

int descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

int openFlags(BinaryFile::Access access) {
  switch (access) {
  case BinaryFile::Access::Read:
    return O_RDONLY;
  case BinaryFile::Access::Write:
    return O_WRONLY;
  case BinaryFile::Access::ReadWrite:
    break;
  }
  return O_RDWR;
}

} // namespace

void checkPathBytes(const std::string &path) {
  if (path.find('\0') != std::string::npos)
    throw IoError::fromErrno(EINVAL, path);
}

BinaryFile BinaryFile::openExisting(const std::string &path, Access access) {
  noteOpen(path, access == Access::Read);
  checkPathBytes(path);
  checkExistingType(path);
  const int fd = ::open(path.c_str(), openFlags(access) | kOpenFlags);
  if (fd < 0)
    failOpen(fd, errno, path);
  checkOpened(fd, path, access != Access::Read);
  return BinaryFile(fd, path);
}

BinaryFile BinaryFile::openOwnFileNoFollow(const std::string &path, Access access) {
  noteOpen(path, access == Access::Read);
  checkPathBytes(path);
  checkExistingType(path, ::lstat);
  const int fd = ::open(path.c_str(), openFlags(access) | kOpenFlags | O_NOFOLLOW);
  if (fd < 0)
    // A link put in its place since it was looked at is refused as one found there.
    failOpen(fd, errno == ELOOP ? EACCES : errno, path);
  checkOpened(fd, path, access != Access::Read);
  return BinaryFile(fd, path);
}

BinaryFile BinaryFile::createNew(const std::string &path) {
  checkPathBytes(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666);
  if (fd < 0)
    failOpen(fd, errno, path);
  checkOpened(fd, path, true);
  return BinaryFile(fd, path);
}

BinaryFile::BinaryFile(BinaryFile &&other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), path_(std::move(other.path_)) {}

BinaryFile::~BinaryFile() {
  if (handle_ != kNoHandle)
    ::close(descriptor(handle_));
}

void BinaryFile::fail(int err) const { throw IoError::fromErrno(err, path_); }

std::size_t BinaryFile::readSome(void *buffer, std::size_t size) {
  auto *out = static_cast<char *>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(descriptor(handle_), out + done, size - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      fail(errno);
    }
    if (n == 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void BinaryFile::read(void *buffer, std::size_t size) {
  if (readSome(buffer, size) != size)
    throw IoError(kReadBeyondEnd, path_);
}

void BinaryFile::skip(std::size_t size) {
  std::vector<char> sink(size);
  read(sink.data(), size);
}

void BinaryFile::write(const void *buffer, std::size_t size) {
  const auto *in = static_cast<const char *>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(descriptor(handle_), in + done, size - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

void BinaryFile::seek(long long offset) {
  if (::lseek(descriptor(handle_), static_cast<off_t>(offset), SEEK_SET) < 0)
    fail(errno);
}

std::uint64_t BinaryFile::size() const {
  struct stat st {};
  if (::fstat(descriptor(handle_), &st) != 0)
    fail(errno);
  return static_cast<std::uint64_t>(st.st_size);
}

void BinaryFile::truncate(std::uint64_t size) {
  if (::ftruncate(descriptor(handle_), static_cast<off_t>(size)) != 0)
    fail(errno);
}

void BinaryFile::claimSpace(std::uint64_t size) {
  if (size == 0)
    return;
  // Holes are rare; a file system without the call has none worth claiming.
  if (::fallocate(descriptor(handle_), 0, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP)
    fail(errno);
}

void BinaryFile::sync() {
  if (::fsync(descriptor(handle_)) != 0)
    fail(errno);
}

void BinaryFile::close() {
  const int fd = descriptor(std::exchange(handle_, kNoHandle));
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
    fail(errno);
}

} // namespace platform
