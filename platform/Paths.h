// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `name` inside `folder`, with one separator between them whether or not the folder ends in one
// (the root "/" does, and so does a drive's root such as C:\ on Windows). The separator is the
// system's: "/" on Linux, "\" on Windows.
std::string joinPath(const std::string &folder, const std::string &name);

// The last part of `path`, after its last separator; the whole path when it has none or ends
// in one.
std::string lastPart(const std::string &path);

// The folder that holds `path`: all before its last separator ("." when it has none; the root
// for a file at the root).
std::string folderOf(const std::string &path);

// Whether `path` starts at a root: "/" on Linux, a drive or a network share on Windows.
bool isAbsolutePath(const std::string &path);

// Whether two names are the same but for ASCII letter case, as the game compares its file and
// command names.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace platform
