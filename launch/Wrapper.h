// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <optional>
#include <string>

namespace launch {

// What a program file found for Play is: the engine itself, or a script that starts it.
struct WrapperLook {
  // The script gives the engine a game folder of its own (`-basedir`), which wins over the one
  // Play passes: Debian's /usr/games/ezquake does.
  bool namesItsOwnGameFolder = false;
  // The engine the script starts, by its full path, when it names one the system can start; ""
  // when it names none.
  std::string engineBehind;
};

// Reads the start of `program` (bounded; a file that cannot be read is taken as the engine
// itself). A script (#!) that names `-basedir` is looked through for the engine it starts: a
// full path whose last part is an engine program name and which is itself no script.
WrapperLook lookAtWrapper(const std::string &program);

// The program Play starts for the one found: itself, or the engine behind a wrapper that gives a
// game folder of its own. Throws platform::AppError, before anything starts, for such a wrapper
// that names no engine Play can start in its place.
std::string programToStart(const std::string &program);

} // namespace launch
