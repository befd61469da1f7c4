// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace app {

// What the command line asks for, decided before any window or display is needed.
struct CommandLineAnswer {
  bool startWindow = true; // otherwise print `text` and exit with `exitCode`
  std::string text;
  bool onStandardError = false;
  int exitCode = 0;
  std::string language; // --language's code, as typed; "" when none is given
};

// Reads the arguments after the program's name. --help and --version answer at once; Qt's own
// options (-platform, -style, -session...) are left for QApplication; anything else is refused.
// The texts are in the language of the translators installed when it is called.
CommandLineAnswer readCommandLine(const std::vector<std::string> &arguments);

// The code --language gives, before any translator is installed (for --help's own language).
std::string languageOption(const std::vector<std::string> &arguments);

} // namespace app
