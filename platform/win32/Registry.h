// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace platform::win32 {

// The longest text read from the registry: the longest path Windows takes.
inline constexpr std::size_t kMostRegistryChars = 32767;

// The text value `value` of `root`\`key` as UTF-8, environment variables in it expanded; "" when it is missing, not a
// text, or longer than kMostRegistryChars.
std::string registryText(HKEY root, const std::wstring &key, const std::wstring &value);

// The names of the keys below `root`\`key`, at most `most` of them.
std::vector<std::wstring> registrySubkeys(HKEY root, const std::wstring &key, std::size_t most);

} // namespace platform::win32
