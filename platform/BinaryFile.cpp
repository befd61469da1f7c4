/*
 * Wraps a POSIX file descriptor as a file whose failures throw IoError naming the path. The
 * opening functions check, after open(), that the target is not a folder and that a regular file
 * has a read or write bit for someone, so what a Windows program could not open is refused here
 * too. Reads and writes loop over partial transfers and EINTR, and a read that ends early raises
 * kReadBeyondEnd. Each object owns its descriptor, which the destructor or close() releases; a
 * move hands it over and leaves -1 behind.
 */
#include "platform/BinaryFile.h"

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

// Closes a descriptor that was already opened, so a file refused by checkOpened is not left open.
[[noreturn]] void failOpen(int fd, int err, const std::string &path) {
  if (fd >= 0)
    ::close(fd);
  throw IoError::fromErrno(err, path);
}

// Rejects what open() lets through but a Windows program could never open as a file.
void checkOpened(int fd, const std::string &path, bool writing) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    failOpen(fd, errno, path);
  if (S_ISDIR(st.st_mode))
    failOpen(fd, EISDIR, path);
  // Only regular files are checked for permission bits: for writing, any write bit for owner,
  // group or others is enough; for reading, any read bit is enough.
  if (S_ISREG(st.st_mode) && (st.st_mode & (writing ? kAnyWrite : kAnyRead)) == 0)
    failOpen(fd, EACCES, path);
}

} // namespace

bool isReadOnlyMode(unsigned mode) { return S_ISREG(mode) && (mode & kAnyWrite) == 0; }

BinaryFile BinaryFile::openExisting(const std::string &path, Access access) {
  const bool writing = access == Access::ReadWrite;
  // O_CLOEXEC keeps the descriptor out of any child process.
  const int fd = ::open(path.c_str(), (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0)
    failOpen(fd, errno, path);
  checkOpened(fd, path, writing);
  return BinaryFile(fd, path);
}

BinaryFile BinaryFile::create(const std::string &path) {
  // Check the read-only bit before truncating, so a refused file keeps its content.
  struct stat st {};
  // If stat fails, for example because the file does not exist yet, the check is passed over and
  // open creates the file.
  if (::stat(path.c_str(), &st) == 0 && isReadOnlyMode(st.st_mode))
    throw IoError::fromErrno(EACCES, path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    failOpen(fd, errno, path);
  checkOpened(fd, path, true);
  return BinaryFile(fd, path);
}

BinaryFile BinaryFile::createBeside(const std::string &path, std::string &tempPath) {
  const auto slash = path.find_last_of('/');
  // With no slash the folder is "."; a slash at index 0 keeps "/". For example, "/n.cfg" gives "/"
  // and "saves/n.cfg" gives "saves".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  tempPath = folder + "/.glyphnick-XXXXXX";
  // mkostemp rewrites the XXXXXX in place, so tempPath holds the real name afterwards. The file
  // keeps `path` as its name, so errors name the target.
  const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
  if (fd < 0)
    failOpen(fd, errno, path);
  return BinaryFile(fd, path);
}

BinaryFile::BinaryFile(BinaryFile &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

BinaryFile::~BinaryFile() {
  if (fd_ >= 0)
    ::close(fd_);
}

void BinaryFile::fail(int err) const { throw IoError::fromErrno(err, path_); }

// Returns fewer bytes than asked for only at end of file (n == 0); interrupted reads are retried.
std::size_t BinaryFile::readSome(void *buffer, std::size_t size) {
  auto *out = static_cast<char *>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd_, out + done, size - done);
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
    throw IoError(kReadBeyondEnd);
}

// Reads the bytes into a discard buffer instead of seeking, so skipping past the end throws
// kReadBeyondEnd.
void BinaryFile::skip(std::size_t size) {
  std::vector<char> sink(size);
  read(sink.data(), size);
}

// Loops until every byte is written, retrying after EINTR.
void BinaryFile::write(const void *buffer, std::size_t size) {
  const auto *in = static_cast<const char *>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd_, in + done, size - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

void BinaryFile::seek(long long offset) {
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0)
    fail(errno);
}

std::uint64_t BinaryFile::size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0)
    fail(errno);
  return static_cast<std::uint64_t>(st.st_size);
}

void BinaryFile::sync() {
  if (::fsync(fd_) != 0)
    fail(errno);
}

void BinaryFile::copyModeAndOwner(unsigned mode, unsigned owner, unsigned group) {
  if (::fchown(fd_, owner, group) != 0) {
    // Only root may give a file away; keeping our own ownership is fine.
  }
  // The mode is masked to the permission, set-id and sticky bits.
  if (::fchmod(fd_, mode & 07777) != 0)
    fail(errno);
}

void BinaryFile::close() {
  // fd_ becomes -1 before the close, so the destructor never closes it a second time, even when
  // this throws. EINTR is not treated as a failure.
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
    fail(errno);
}

} // namespace platform
