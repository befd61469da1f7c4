// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AppError.h"

namespace platform::win32 {

// The error for a failed Win32 call on `path`. Win32 kept the DOS error numbers, so the classic
// codes are the system's own; others read "I/O error <code>".
IoError errorFor(unsigned long code, const std::string &path);
[[noreturn]] void failWith(unsigned long code, const std::string &path);
[[noreturn]] void failLast(const std::string &path);

} // namespace platform::win32
