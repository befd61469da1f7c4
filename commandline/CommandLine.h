// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace commandline {

// What the command line asks for, decided before any window or display is needed.
struct CommandLineAnswer {
  bool startWindow = true; // otherwise print `text` and exit with `exitCode`
  std::string text;
  bool onStandardError = false;
  int exitCode = 0;
};

// Reads the arguments after the program's name. --help and --version answer at once; Qt's own
// options (-platform, -style, -session...) are left for QApplication; anything else is refused.
CommandLineAnswer readCommandLine(const std::vector<std::string> &arguments);

} // namespace commandline
