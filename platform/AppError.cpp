// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"

#include "platform/Paths.h"

namespace platform {

// what() is given the English message, while the box shows text_. fullPath completes the path at
// construction, while a relative path still means what it did to the failed operation.
AppError::AppError(const Text &message, const std::string &path)
    : std::runtime_error(message.english()), text_(message), path_(fullPath(path)) {}

// The detail overwrites path_ as given, without going through fullPath.
AppError AppError::withDetail(const Text &message, const std::string &detail) {
  AppError error(message);
  error.path_ = detail;
  return error;
}

// The message is chosen from the code by ioMessage.
IoError::IoError(int code, const std::string &path) : AppError(ioMessage(code), path), code_(code) {}

IoError::IoError(int code, const Text &message, const std::string &path) : AppError(message, path), code_(code) {}

// Classic codes get fixed messages; any other code reads "I/O error" followed by its number, so
// code 5 reads as an access denial but code 9 reads "I/O error 9".
Text ioMessage(int code) {
  switch (code) {
  case kFileNotFound:
    return {GLYPHNICK_TEXT("platform", "File not found")};
  case kInvalidFilename:
    return {GLYPHNICK_TEXT("platform", "Invalid filename")};
  case kTooManyOpenFiles:
    return {GLYPHNICK_TEXT("platform", "Too many open files")};
  case kAccessDenied:
    return {GLYPHNICK_TEXT("platform", "File access denied")};
  case kReadBeyondEnd:
    return {GLYPHNICK_TEXT("platform", "Read beyond end of file")};
  case kDiskFull:
    return {GLYPHNICK_TEXT("platform", "Disk full")};
  case kTooManyLinks:
    return {GLYPHNICK_TEXT("platform", "Too many levels of links")};
  default:
    return {GLYPHNICK_TEXT("platform", "I/O error %1"), {std::to_string(code)}};
  }
}

} // namespace platform
