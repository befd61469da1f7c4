#pragma once

#include <string>

namespace platform {

// The folders that may hold Glyphnick's own files at start-up.
struct StartupPlaces {
  std::string current;       // the current directory as the process started
  std::string programFolder; // the folder of the executable
  std::string shippedFolder; // where an installed copy keeps its shipped pictures
  std::string userFolder;    // the per-user folder an installed copy works in
};

enum class StartupChoice {
  CurrentDirectory, // it holds tilk.bmp: a portable copy started from its own folder
  ProgramFolder,    // a portable copy started from elsewhere; made current
  UserFolder,       // an installed copy; made current, with the shipped pictures it lacked
  Unchanged,        // none of these: the missing files are reported when first opened
};

// Chooses the start-up directory and makes it current. For an installed copy the user folder is
// created and given the shipped tilk.bmp and tilk2.bmp it lacks, never replacing the user's own.
// Throws IoError naming the folder or file when that fails; the current directory is then left
// as it was, unless the user folder itself was made current.
StartupChoice enterStartupDirectory(const StartupPlaces &places);

// The per-user folder an installed copy works in: $XDG_DATA_HOME/glyphnick (by default
// ~/.local/share/glyphnick) on Linux, %APPDATA%\Glyphnick on Windows. "" when there is no home.
std::string userFolder();

} // namespace platform
