// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `name` inside `folder`, with one separator between them whether or not the folder ends in one
// (the root "/" does, and so does a drive's root such as C:\ on Windows). The separator is the
// system's: "/" on Linux, "\" on Windows, where the name's own "/" become "\" too.
std::string joinPath(const std::string &folder, const std::string &name);

// The system's separator between folders: '/' on Linux, '\\' on Windows.
char separator();

// The last part of `path`, after its last separator; the whole path when it has none or ends
// in one.
std::string lastPart(const std::string &path);

// The folder that holds `path`: all before its last separator ("." when it has none; the root
// for a file at the root).
std::string folderOf(const std::string &path);

// `path` without Windows' \\?\ prefix (\\?\C:\Quake is C:\Quake, \\?\UNC\server\share is
// \\server\share), as a program that reads its own arguments understands it; elsewhere `path`.
std::string plainPath(const std::string &path);

// Whether `path` starts at a root: "/" on Linux, a drive or a network share on Windows.
bool isAbsolutePath(const std::string &path);

// A folder that can never hold a file: the system's null device. Writes meant for nowhere are
// sent under it and fail.
std::string nowhereFolder();

// `path` as an absolute path: a relative one is taken from the current directory (on Windows,
// from the current folder of its drive).
std::string fullPath(const std::string &path);

// One level of an open directory's path: the directory itself and the name shown for it.
struct PathLevel {
  std::string path;
  std::string name;
  bool operator==(const PathLevel &other) const { return path == other.path && name == other.name; }
};

// Every level of an absolute path from the root down, the root first ("/", or a drive such as
// C:\ on Windows). Paths are bytes as the system gives them (UTF-8 on Windows); nothing is decoded.
std::vector<PathLevel> pathLevels(const std::string &directory);

// Whether `name` is a file name alone: not empty, not "." or "..", and with no folder separator
// in it (on Windows also no drive colon), so that it names a file in the folder it is put in.
bool isPlainFileName(const std::string &name);

// Whether two names are the same but for ASCII letter case, as the game compares its file and
// command names.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// `text` with its ASCII capitals made small; other bytes (UTF-8 too) stay as they are.
std::string lowerAscii(std::string_view text);

} // namespace platform
