// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ParentConsole.h"

#include <cstdio>
#include <windows.h>

namespace platform {

void useParentConsole() {
  // A handle that leads somewhere (a pipe, a file) was given by whoever started the program.
  if (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN)
    return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS))
    return;
  std::FILE *ignored = nullptr;
  ::freopen_s(&ignored, "CONOUT$", "w", stdout);
  ::freopen_s(&ignored, "CONOUT$", "w", stderr);
}

} // namespace platform
