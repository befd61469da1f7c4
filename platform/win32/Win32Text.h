// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::win32 {

// Glyphnick's paths are UTF-8; the wide-character calls take UTF-16. A path that is not valid
// UTF-8 fails with "Invalid filename", as the system could only guess at it.
std::wstring widePath(const std::string &path);
// The same without throwing: none for a path that is not UTF-8.
std::optional<std::wstring> wideOrNone(const std::string &path);
std::string utf8Of(const std::wstring &text);

// The text a call such as GetCurrentDirectoryW writes: `call` is given a buffer and its size in
// characters and returns the length written, or, where the buffer is too small, the size it
// needs; 0 for a failure, which gives none.
std::optional<std::wstring> grownText(const std::function<unsigned long(wchar_t *buffer, unsigned long size)> &call);

// Throws "Invalid filename" for a name Windows would read as another: a NUL byte, a device name
// (CON, NUL, COM1...) in any part, a part ending in a dot or a blank (the system drops them),
// characters Windows keeps out of names, a stream after a colon, or a part longer than 255.
void checkWindowsName(const std::string &path);

} // namespace platform::win32
