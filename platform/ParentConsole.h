// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Lets a program that has no console of its own (a Windows program with a window) print to the
// console it was started from, so that --help and --version answer there. Output already sent
// to a file or a pipe stays there. Elsewhere the program always prints where it was started.
void useParentConsole();

} // namespace platform
