// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"

#include "platform/Paths.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

bool parentIsDirectory(const std::string &path) {
  const auto slash = path.find_last_of('/');
  std::string parent;
  if (slash == std::string::npos)
    parent = ".";
  else if (slash == 0)
    parent = "/";
  else
    parent = path.substr(0, slash);
  struct stat st {};
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

IoError IoError::fromErrno(int err, const std::string &path) {
  switch (err) {
  case ENOENT:
    // Windows tells a missing file from a missing folder on its way.
    return IoError(parentIsDirectory(path) ? kFileNotFound : kInvalidFilename, path);
  case ENOTDIR:
  case EISDIR:
  case ENAMETOOLONG:
  case EINVAL:
    return IoError(kInvalidFilename, path);
  case ELOOP:
    return IoError(kTooManyLinks, path);
  case EACCES:
  case EPERM:
  case EROFS:
  case ETXTBSY:
  case ENXIO: // a pipe or device that will not open without waiting
  case ENODEV:
    return IoError(kAccessDenied, path);
  case EMFILE:
  case ENFILE:
    return IoError(kTooManyOpenFiles, path);
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return IoError(kDiskFull, path);
  default:
    return IoError(err, Text{GLYPHNICK_TEXT("platform", "I/O error %1"), {std::to_string(err)}}, path);
  }
}

IoError IoError::fromLastError(const std::string &path) { return fromErrno(errno, path); }

} // namespace platform
