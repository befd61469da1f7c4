#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string readFirstLine(const std::string &path) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  std::string line;
  char chunk[512];
  for (;;) {
    const std::size_t n = file.readSome(chunk, sizeof chunk);
    const std::string_view got(chunk, n);
    const auto end = got.find_first_of("\r\n");
    line.append(got.substr(0, end));
    if (end != std::string_view::npos || n < sizeof chunk)
      break;
  }
  file.close();
  return line;
}

namespace {

void writeInPlace(const std::string &path, const std::string &content) {
  auto file = BinaryFile::create(path);
  file.write(content.data(), content.size());
  file.close();
}

void replaceRegularFile(const std::string &path, const struct stat &old, const std::string &content) {
  if (isReadOnlyMode(old.st_mode))
    throw IoError(kAccessDenied, path);
  std::string tempPath;
  auto temp = BinaryFile::createBeside(path, tempPath);
  try {
    temp.write(content.data(), content.size());
    temp.copyModeAndOwner(old.st_mode, old.st_uid, old.st_gid);
    temp.sync();
    temp.close();
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
      throw IoError::fromErrno(errno, path);
  } catch (...) {
    ::unlink(tempPath.c_str());
    throw;
  }
}

} // namespace

void writeWholeFile(const std::string &path, const std::string &content) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT)
      throw IoError::fromErrno(errno, path);
    writeInPlace(path, content); // nothing old to keep
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    // Links, devices and folders: write through them, or let the creation report them.
    writeInPlace(path, content);
    return;
  }
  replaceRegularFile(path, st, content);
}

} // namespace platform
