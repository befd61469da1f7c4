#include "platform/StartupDirectory.h"

#include "platform/win32/Win32Text.h"

#include <cstdlib>
#include <shlobj.h>
#include <windows.h>

namespace platform {

// %APPDATA%\Glyphnick: the roaming application data, where Windows programs keep their files.
std::string userFolder() {
  PWSTR folder = nullptr;
  std::wstring appData;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
    appData = folder;
  ::CoTaskMemFree(folder);
  if (appData.empty())
    if (const wchar_t *variable = ::_wgetenv(L"APPDATA"))
      appData = variable;
  return appData.empty() ? std::string() : win32::utf8Of(appData) + "\\Glyphnick";
}

} // namespace platform
