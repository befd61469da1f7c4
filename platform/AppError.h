#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An error that abandons the running handler and reaches the user in the error box.
class AppError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A failed file operation, carrying the classic DOS/Windows I/O code a player would know.
class IoError : public AppError {
public:
  explicit IoError(int code);
  int code() const { return code_; }

  // The error for a failed POSIX call on `path`. Causes with no classic code keep their errno
  // and read "I/O error <errno>", so that EIO (5) is never mistaken for an access denial.
  static IoError fromErrno(int err, const std::string &path);

private:
  IoError(int code, const std::string &message);

  int code_;
};

enum IoCode {
  kFileNotFound = 2,
  kInvalidFilename = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kReadBeyondEnd = 100,
  kDiskFull = 101,
  kInvalidNumericInput = 106,
};

std::string ioMessage(int code);

} // namespace platform
