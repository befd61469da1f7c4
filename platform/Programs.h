// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AppError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// How a program file's name ends on this system: ".exe" on Windows, nothing elsewhere.
const std::string &programSuffix();

// Whether this system reads manual pages with `man`: Linux does, Windows does not.
bool hasManualPages();

// Where this system looks for a program named without a folder: the folders PATH lists, in its
// order, empty entries left out.
std::vector<std::string> programFolders();

// The Flatpak installations of this user and of the system (each holds app/<id>); none on
// Windows.
std::vector<std::string> flatpakInstallations();

// Whether `path` is a regular file, links followed, that this system can start as a program:
// one with leave to run on Linux, an .exe or .com on Windows.
bool isProgramFile(const std::string &path);

// A program that could not be started: the system's message, and the program concerned.
class StartError : public AppError {
public:
  using AppError::AppError;
};

// A program that startProgram started. It runs on by itself, past Glyphnick's end; this only
// tells whether it has ended yet.
class StartedProgram {
public:
  explicit StartedProgram(std::intptr_t process) : process_(process) {}
  StartedProgram(StartedProgram &&other) noexcept;
  StartedProgram &operator=(StartedProgram &&) = delete;
  StartedProgram(const StartedProgram &) = delete;
  StartedProgram &operator=(const StartedProgram &) = delete;
  ~StartedProgram();
  // Whether the program has ended; never waits.
  bool hasEnded();

private:
  std::intptr_t process_; // a process id, or a Windows process handle
  bool ended_ = false;
};

// Starts `program` (a full path) with `arguments` in `workingFolder`, as a process of its own:
// no shell, each argument passed as it is, in a session (a process group) of its own so that it
// keeps running when Glyphnick ends. Everything it prints goes into `outputFile`, a new file
// made only for this ("" leaves its output where Glyphnick's goes). Returns once the system has
// started it; throws StartError with the system's message when it cannot (the program, the
// folder or the output file cannot be used).
StartedProgram startProgram(const std::string &program, const std::vector<std::string> &arguments,
                            const std::string &workingFolder, const std::string &outputFile);

// The program and its arguments as one line a player can copy into this system's shell: each
// part quoted where the shell would split or expand it.
std::string shownCommandLine(const std::string &program, const std::vector<std::string> &arguments);

// The one command line that Windows programs split back into exactly `parts` (the C run-time's
// rules): a part with a blank, a tab or a quote, or an empty one, goes in quotes; a quote in it
// is escaped with a backslash, and backslashes before a quote or the closing quote are doubled.
std::string windowsCommandLine(const std::vector<std::string> &parts);

} // namespace platform
