// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <string>
#include <vector>

namespace commandline {

// What the command line asks for, decided before any window or display is needed.
struct CommandLineAnswer {
  bool startWindow = true;          // otherwise print `text` and exit with `exitCode`
  std::vector<platform::Text> text; // printed one after another, each translated

  // The text in English, as tests and logs read it.
  std::string english() const;
  bool onStandardError = false;
  int exitCode = 0;
  std::string language; // --language's code, as typed; "" when none is given
};

// Reads the arguments after the program's name. --help and --version answer at once; Qt's own
// options (-platform, -style, -session...) are left for QApplication; anything else is refused.
// The texts are marked for the window rooms to translate.
CommandLineAnswer readCommandLine(const std::vector<std::string> &arguments);

// The code --language gives, before any translator is installed (for --help's own language).
std::string languageOption(const std::vector<std::string> &arguments);

} // namespace commandline
