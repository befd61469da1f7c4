// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OwnSettings.h"

#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "settings/PreferenceKeys.h"
#include "settings/SettingsText.h"

#include <algorithm>

namespace settings {

namespace {

// Flags the bytes below 0x20 other than CR, LF and TAB, and DEL (0x7F); bytes 0x80 and above are
// never flagged here, as utf8Length judges them.
bool isControl(unsigned char c) { return (c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F; }

// The length of the UTF-8 sequence that starts at `i`, or 0 where none does: overlong forms,
// surrogates and code points past U+10FFFF are not UTF-8.
std::size_t utf8Length(std::string_view bytes, std::size_t i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80)
    return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 would only start overlong two-byte forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The second byte's range shuts out the edge cases. After E0 it must be A0 or above, else the
    // form is overlong. After ED it must be 9F or below, which keeps out the surrogates. For
    // example, ED A0 80 gives 0.
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After F0 the second byte must be 90 or above (not overlong), and after F4 it must be 8F or
    // below (not past U+10FFFF).
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  // The size test comes first, so a sequence cut short at the end gives 0 before any byte past the
  // end is read. For example, "é" is C3 A9: A9 lies in 80..BF, giving 2.
  if (i + length > bytes.size() || byte(i + 1) < low || byte(i + 1) > high)
    return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
      return 0;
  return length;
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view keyOf(std::string_view line) {
  const auto equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : line.substr(0, equals);
}

} // namespace

bool isSettingsText(std::string_view bytes) {
  // Checking isControl on lead bytes alone is enough, since every continuation byte is 0x80 or
  // above. Empty bytes give true.
  for (std::size_t i = 0; i < bytes.size();) {
    if (isControl(static_cast<unsigned char>(bytes[i])))
      return false;
    const std::size_t length = utf8Length(bytes, i);
    if (length == 0)
      return false;
    i += length;
  }
  return true;
}

// The first line runs up to the first CR or LF. For example, "/games/q\n  " has only blanks after
// it and passes if the path is absolute; "/games/q\nx" fails.
bool isOwnGameFolderFile(std::string_view bytes) {
  const auto lineEnd = bytes.find_first_of("\r\n");
  const std::string_view line = bytes.substr(0, lineEnd);
  const std::string_view after = lineEnd == std::string_view::npos ? std::string_view() : bytes.substr(lineEnd);
  // Blanks after the line are what a rewrite in place may leave while it is cut short.
  if (after.find_first_not_of(" \r\n") != std::string_view::npos)
    return false;
  // A blank first line with only blanks after it is the empty file, as before the first store.
  if (isBlankLine(line))
    return true;
  // A tab inside the path is let through; any other control byte refuses the file.
  const bool control = std::any_of(line.begin(), line.end(),
                                   [](char c) { return isControl(static_cast<unsigned char>(c)) && c != '\t'; });
  return !control && platform::isAbsolutePath(std::string(line));
}

bool isOwnFileEntry(const std::string &path) {
  return platform::entryKind(path) == platform::FileKind::Missing || platform::isSingleNamedFile(path);
}

bool isCommentLine(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && (line[first] == '#' || line[first] == ';');
}

// The key is everything before the first '=', untrimmed. A line without '=' or starting with '='
// has an empty key and refuses the file, and "engine =x" does not count as an own key.
bool isOwnPreferencesFile(std::string_view bytes) {
  if (!isSettingsText(bytes))
    return false;
  bool ownKey = false;
  bool anyLine = false;
  for (const std::string &line : settingsLines(std::string(bytes))) {
    if (isBlankLine(line) || isCommentLine(line))
      continue;
    anyLine = true;
    const std::string_view key = keyOf(line);
    if (key.empty())
      return false;
    const auto &own = ownPreferenceKeys();
    ownKey = ownKey || std::find(own.begin(), own.end(), key) != own.end();
  }
  // A file of comments alone is not ours: it holds no own key, and its '#' or ';' is not blank.
  // Empty or whitespace-only bytes are ours.
  return ownKey || (!anyLine && bytes.find_first_not_of(" \t\r\n") == std::string_view::npos);
}

// For example, "a\r\nb" gives "\r\n", "a\nb" gives "\n", and a lone "a\rb" gives "\r".
std::string lineEndOf(std::string_view bytes) {
  const auto end = bytes.find_first_of("\r\n");
  if (end == std::string_view::npos)
    return "\r\n";
  if (bytes[end] == '\n')
    return "\n";
  return bytes.substr(end, 2) == "\r\n" ? "\r\n" : "\r";
}

} // namespace settings
