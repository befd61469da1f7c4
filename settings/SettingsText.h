// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace settings {

// Far more than any settings file of ours holds; a larger one is not ours.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

// The bytes of a settings file read as ours: none when it is too large, cannot be read, or holds
// a NUL byte; "" when it does not exist yet.
std::optional<std::string> readOwnSettings(const std::string &path);

// The file's lines, each without its end: CR LF, LF or a lone CR ends a line. Lines of blanks
// alone are left out: an interrupted rewrite may leave them, and they mean nothing.
std::vector<std::string> settingsLines(const std::string &bytes);

// What the status line says when a settings file is left alone because it was not read as ours.
std::string notOursNote(const std::string &path);

} // namespace settings
