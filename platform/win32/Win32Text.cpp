// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/Win32Text.h"

#include "platform/AppError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <windows.h>

namespace platform::win32 {

// An empty path gives an empty wide string rather than none, since the measuring call below would
// return 0 for zero input and that 0 would read as invalid UTF-8.
std::optional<std::wstring> wideOrNone(const std::string &path) {
  if (path.empty())
    return std::wstring();
  const int size = static_cast<int>(path.size());
  // Called without a buffer, this only measures the UTF-16 length; MB_ERR_INVALID_CHARS makes any
  // malformed UTF-8 sequence fail it with 0, which gives none.
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
  if (length <= 0)
    return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
  return wide;
}

std::wstring widePath(const std::string &path) {
  auto wide = wideOrNone(path);
  if (!wide)
    throw IoError(kInvalidFilename, path);
  return std::move(*wide);
}

std::string utf8Of(const std::wstring &text) {
  if (text.empty())
    return {};
  const int size = static_cast<int>(text.size());
  // A failed measure leaves length 0, which std::max keeps from becoming a negative size, so the
  // result is an empty string.
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// Grows the buffer until the text fits. For example, the buffer starts at MAX_PATH, 260; a call
// that returns 300 (the size it needs) gets the buffer resized to 300 and is called again, and its
// answer of 299 then fits and is returned as 299 characters.
std::optional<std::wstring> grownText(const std::function<unsigned long(wchar_t *, unsigned long)> &call) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0)
      return std::nullopt;
    // A length below the buffer size is the count of characters written; a length equal to it or
    // above is the size needed, so the loop runs again.
    const bool fits = length < buffer.size();
    buffer.resize(length);
    if (fits)
      return buffer;
  }
}

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char &c : upper)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The names the system gives to devices, whatever the folder or extension; digits include the
// superscripts ¹ ² ³, which Windows reads as 1 2 3.
bool isDeviceName(std::string_view part) {
  // Only the text before the first dot counts, with trailing blanks dropped, so "con .txt" gives
  // "CON" and is a device.
  std::string base = upperAscii(part.substr(0, part.find('.')));
  while (!base.empty() && base.back() == ' ')
    base.pop_back();
  static constexpr std::array<std::string_view, 6> kPlain = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end())
    return true;
  // "COM" or "LPT" must be followed by one ASCII digit or by one two-byte superscript: "lpt1.log"
  // matches, while "COM10" and "COMX" do not.
  if (base.size() < 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0))
    return false;
  const std::string_view digit = std::string_view(base).substr(3);
  return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xC2\xB9" || digit == "\xC2\xB2" ||
         digit == "\xC2\xB3";
}

// How many UTF-16 units the UTF-8 text takes: one per character, two beyond the first plane.
std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing, and a lead byte of 0xF0 or above starts a
    // four-byte character that takes two units: "é😀" (C3 A9, F0 9F 98 80) counts 3.
    if ((byte & 0xC0) != 0x80)
      units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Windows takes at most 255 UTF-16 units in one part of a path.
constexpr std::size_t kLongestPart = 255;

bool isValidPart(std::string_view part) {
  // Empty parts come from doubled or trailing separators, and "." or ".." move between folders, so
  // none of them is held to the name rules.
  if (part.empty() || part == "." || part == "..")
    return true;
  if (utf16Length(part) > kLongestPart)
    return false;
  // The drive colon is already skipped by afterPrefix, so any colon found here is a stream name
  // and is refused.
  for (const char c : part)
    if (static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return false;
  return part.back() != '.' && part.back() != ' ' && !isDeviceName(part);
}

// Where the parts to check begin: after a drive ("C:") or a UNC server and share.
std::size_t afterPrefix(const std::string &path) {
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
    return 2;
  // For "\\srv\sh\a" the walk stops at the separator after "srv", steps past it, then stops at the
  // separator after "sh" and returns index 8, so "srv" and "sh" are never checked as names.
  if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
    std::size_t at = 2;
    for (int parts = 0; parts < 2 && at < path.size(); ++parts) {
      while (at < path.size() && !isSeparator(path[at]))
        ++at;
      if (parts == 0)
        ++at;
    }
    return at;
  }
  return 0;
}

} // namespace

void checkWindowsName(const std::string &path) {
  if (path.find('\0') != std::string::npos)
    throw IoError(kInvalidFilename, path);
  std::size_t start = afterPrefix(path);
  // Looping while start <= size also checks the last part, even an empty one after a trailing
  // separator; for "a\b" the parts are "a" (0..1) and "b" (2..3), and start 4 ends the loop.
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !isSeparator(path[end]))
      ++end;
    if (!isValidPart(std::string_view(path).substr(start, end - start)))
      throw IoError(kInvalidFilename, path);
    start = end + 1;
  }
}

} // namespace platform::win32
