// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartupDirectory.h"

#include "platform/win32/Win32Text.h"

#include <cstdlib>
#include <shlobj.h>
#include <windows.h>

namespace platform {

// %APPDATA%\Glyphnick: the roaming application data, where Windows programs keep their files.
// The variable first, as the user may have moved it; the shell's known folder without one.
std::string userFolder() {
  std::wstring appData;
  if (const wchar_t *variable = ::_wgetenv(L"APPDATA"))
    appData = variable;
  if (appData.empty()) {
    PWSTR folder = nullptr;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
      appData = folder;
    ::CoTaskMemFree(folder);
  }
  return appData.empty() ? std::string() : win32::utf8Of(appData) + "\\Glyphnick";
}

} // namespace platform
