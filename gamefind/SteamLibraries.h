// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gamefind {

// Steam keeps the list of its library folders in steamapps/libraryfolders.vdf; this file and
// everything in it may be anything, so it is read no further than these bounds.
// A library's entry lists each game installed in it, so a big collection makes a big file.
inline constexpr std::size_t kMostLibraryFileBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMostLibraries = 1024;

// The library folders a libraryfolders.vdf text names: the values of its "path" keys, and of
// the numbered keys of the older format whose value is a text. Backslash escapes are undone;
// empty and over-long paths are left out, and at most kMostLibraries come back.
std::vector<std::string> steamLibraryPaths(std::string_view vdf);

// The library folders listed in the file at `path`, which must be a regular file (not a link,
// pipe or folder) no larger than kMostLibraryFileBytes; anything else gives none. Never throws.
std::vector<std::string> readSteamLibraries(const std::string &path);

} // namespace gamefind
