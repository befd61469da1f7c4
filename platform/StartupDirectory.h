// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <string>
#include <vector>

namespace platform {

// The folders that may hold Glyphnick's own files at start-up.
struct StartupPlaces {
  std::string current;       // the current directory as the process started
  std::string programFolder; // the folder of the executable
  std::string shippedFolder; // where an installed copy keeps its shipped pictures
  std::string userFolder;    // the per-user folder an installed copy works in; "" when there is none
};

// What the error box says when an installed copy finds no home for its per-user folder.
inline constexpr Marked kNoHomeFolder = GLYPHNICK_TEXT("platform", "No home folder to keep Glyphnick's files in");

// The per-user folder of an installed copy, from the environment's XDG_DATA_HOME and HOME (each
// null when unset): $XDG_DATA_HOME/glyphnick where that is an absolute path (a relative one is
// ignored), else $HOME/.local/share/glyphnick; "" where HOME is unset, relative or the root,
// so that no folder is ever made at the root of the file system.
std::string perUserFolder(const char *xdgDataHome, const char *home);

// The per-user folder of an installed copy for this process's user: perUserFolder of the
// environment on Linux, %APPDATA%\Glyphnick on Windows; "" when there is none.
std::string userFolder();

enum class StartupChoice {
  ProgramFolder, // a portable copy (tilk.bmp beside the program, a folder the user may write, or no user
                 // folder at all): its own folder, made current
  UserFolder,    // an installed copy, or a portable one the user may not write into: the user folder,
                 // made current, with the shipped pictures it lacked
  Unchanged,     // none of these: the missing files are reported when first opened
};

// Chooses the start-up directory from where the program is, never from what the current
// directory holds, and makes it current. A portable copy whose folder the user may not write
// (the system is asked), or that holds installed.txt (left by Windows' installer), counts as
// installed, its folder as the shipped one.
// For an installed copy the user folder is
// created and given the shipped tilk.bmp and tilk2.bmp it lacks, each copied whole or not at
// all. A picture there that is not one of ours (wrong size or headers, as a start cut off
// half-way leaves it) is replaced by the shipped one and its name added to `repaired`; a valid
// picture that differs is the user's and is kept. Throws an error naming the folder or file when
// that fails (kNoHomeFolder without a user folder); the current directory is then left as it
// was, unless the user folder itself was made current.
StartupChoice enterStartupDirectory(const StartupPlaces &places, std::vector<std::string> *repaired = nullptr);

} // namespace platform
