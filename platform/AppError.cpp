// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"

#include "platform/Paths.h"

namespace platform {

AppError::AppError(const std::string &message, const std::string &path)
    : std::runtime_error(message), path_(fullPath(path)) {}

AppError AppError::withDetail(const std::string &message, const std::string &detail) {
  AppError error(message);
  error.path_ = detail;
  return error;
}

IoError::IoError(int code, const std::string &path) : AppError(ioMessage(code), path), code_(code) {}

IoError::IoError(int code, const std::string &message, const std::string &path)
    : AppError(message, path), code_(code) {}

std::string ioMessage(int code) {
  switch (code) {
  case kFileNotFound:
    return "File not found";
  case kInvalidFilename:
    return "Invalid filename";
  case kTooManyOpenFiles:
    return "Too many open files";
  case kAccessDenied:
    return "File access denied";
  case kReadBeyondEnd:
    return "Read beyond end of file";
  case kDiskFull:
    return "Disk full";
  case kTooManyLinks:
    return "Too many levels of links";
  default:
    return "I/O error " + std::to_string(code);
  }
}

} // namespace platform
