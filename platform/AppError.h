// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <stdexcept>
#include <string>

namespace platform {

// An error that abandons the running handler and reaches the user in the error box.
class AppError : public std::runtime_error {
public:
  // `path` names the file or folder concerned, if any; a relative one is completed against the
  // current directory now, while it still means what it meant to the failed operation.
  // what() is the message in English; the box shows text(), translated.
  explicit AppError(const Text &message, const std::string &path = {});
  // An error whose box shows `detail` below the message as it stands: not a path, but such as a
  // command line that failed or the places a search looked in.
  static AppError withDetail(const Text &message, const std::string &detail);
  const Text &text() const { return text_; }
  // The full path of the file or folder concerned, or the detail, or "" when there is none.
  const std::string &path() const { return path_; }

private:
  Text text_;
  std::string path_;
};

// A failed file operation, carrying the classic DOS/Windows I/O code a player would know.
class IoError : public AppError {
public:
  explicit IoError(int code, const std::string &path = {});
  int code() const { return code_; }

  // The error for a failed POSIX call on `path`. Causes with no classic code keep their errno
  // and read "I/O error <errno>", so that EIO (5) is never mistaken for an access denial.
  static IoError fromErrno(int err, const std::string &path);
  // The error for the system call on `path` that has just failed: its errno, or on Windows its
  // GetLastError code, whose numbers are the classic ones.
  static IoError fromLastError(const std::string &path);

private:
  IoError(int code, const Text &message, const std::string &path);

  int code_;
};

enum IoCode {
  kFileNotFound = 2,
  kInvalidFilename = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kReadBeyondEnd = 100,
  kDiskFull = 101,
  // A link that leads back to itself, or through too many others (Windows'
  // ERROR_CANT_RESOLVE_FILENAME); the classic run-time would have said "Invalid filename".
  kTooManyLinks = 1921,
};

Text ioMessage(int code);

} // namespace platform
