// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/System.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {

void useHome(const std::string &folder) {
  // The UTF-8 path is widened so non-ASCII folder names reach _wputenv_s intact.
  const std::wstring wide = std::filesystem::u8path(folder).wstring();
  // All three Windows profile variables point at the same folder.
  for (const wchar_t *name : {L"USERPROFILE", L"APPDATA", L"LOCALAPPDATA"})
    ::_wputenv_s(name, wide.c_str());
}

bool fileNamesIgnoreCase() { return true; }

} // namespace testing_support
