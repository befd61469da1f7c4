// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/Registry.h"

#include "platform/win32/Win32Text.h"

namespace platform::win32 {

std::string registryText(HKEY root, const std::wstring &key, const std::wstring &value) {
  // A REG_EXPAND_SZ value comes back expanded, as a REG_SZ one.
  constexpr DWORD kTexts = RRF_RT_REG_SZ;
  DWORD bytes = 0;
  if (::RegGetValueW(root, key.c_str(), value.c_str(), kTexts, nullptr, nullptr, &bytes) != ERROR_SUCCESS ||
      bytes > (kMostRegistryChars + 1) * sizeof(wchar_t))
    return {};
  std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
  // A value that grew since it was measured is not read at all.
  if (::RegGetValueW(root, key.c_str(), value.c_str(), kTexts, nullptr, text.data(), &bytes) != ERROR_SUCCESS)
    return {};
  text.resize(text.find(L'\0'));
  return utf8Of(text);
}

std::vector<std::wstring> registrySubkeys(HKEY root, const std::wstring &key, std::size_t most) {
  std::vector<std::wstring> names;
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
    return names;
  // A key's name has at most 255 characters.
  for (DWORD index = 0; names.size() < most; ++index) {
    wchar_t name[256];
    DWORD length = 256;
    const LSTATUS status = ::RegEnumKeyExW(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS)
      break;
    names.emplace_back(name, length);
  }
  ::RegCloseKey(opened);
  return names;
}

} // namespace platform::win32
