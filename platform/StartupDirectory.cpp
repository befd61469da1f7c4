#include "platform/StartupDirectory.h"
#include "platform/Paths.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char *kCharset = "tilk.bmp";
constexpr const char *kScratch = "tilk2.bmp";

bool holds(const std::string &folder, const char *name) {
  struct stat st {};
  return !folder.empty() && ::stat(joinPath(folder, name).c_str(), &st) == 0;
}

// Permission bits count even for root, as they do for every file Glyphnick writes.
bool writableFolder(const std::string &folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void makeFolders(const std::string &folder) {
  if (folder.empty())
    throw IoError(kInvalidFilename, folder);
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
      throw IoError::fromErrno(errno, folder);
    if (slash == std::string::npos)
      break;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw IoError::fromErrno(ENOTDIR, folder);
}

std::string readAll(const std::string &path) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  std::string bytes;
  char chunk[4096];
  for (std::size_t n; (n = file.readSome(chunk, sizeof chunk)) > 0;)
    bytes.append(chunk, n);
  file.close();
  return bytes;
}

// Copies `from` to `to` unless `to` exists in any form; a failed copy leaves no part behind.
void copyIfMissing(const std::string &from, const std::string &to) {
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0)
    return;
  const std::string bytes = readAll(from);
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST)
      return;
    throw IoError::fromErrno(errno, to);
  }
  std::size_t done = 0;
  int err = 0;
  while (done < bytes.size() && err == 0) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n >= 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      err = errno;
  }
  if (::close(fd) != 0 && err == 0 && errno != EINTR)
    err = errno;
  if (err != 0) {
    ::unlink(to.c_str());
    throw IoError::fromErrno(err, to);
  }
}

void enter(const std::string &folder) {
  if (!setCurrentDirectory(folder))
    throw IoError::fromErrno(errno, folder);
}

} // namespace

StartupChoice enterStartupDirectory(const StartupPlaces &places) {
  if (holds(places.current, kCharset))
    return StartupChoice::CurrentDirectory;
  if (holds(places.programFolder, kCharset) && writableFolder(places.programFolder)) {
    enter(places.programFolder);
    return StartupChoice::ProgramFolder;
  }
  if (holds(places.shippedFolder, kCharset)) {
    makeFolders(places.userFolder);
    enter(places.userFolder);
    for (const char *name : {kCharset, kScratch})
      copyIfMissing(joinPath(places.shippedFolder, name), joinPath(places.userFolder, name));
    return StartupChoice::UserFolder;
  }
  return StartupChoice::Unchanged;
}

} // namespace platform
