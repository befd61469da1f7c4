#include "platform/AppError.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

namespace platform {

std::string fullPath(const std::string &path) {
  // Never throws: it runs while an error is being made. A path that is not UTF-8 is named as given.
  const auto wide = win32::wideOrNone(path);
  if (path.empty() || !wide)
    return path;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFullPathNameW(wide->c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0)
      return path;
    if (length < full.size()) {
      full.resize(length);
      return win32::utf8Of(full);
    }
    full.resize(length);
  }
}

} // namespace platform
