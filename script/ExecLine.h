// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace script {

// A line of an autoexec that does nothing but `exec` one script: where it stands in the text
// (its line end not counted) and the script it runs.
struct ExecLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string script;
};

// The last line that only runs a script other than `fileName` for which `isOurs` holds: the
// name script that sets the name at start now, which a new one would replace. A line that does
// more than that one exec (`exec a.cfg; bind x y`) is never taken: its other commands are the
// player's.
std::optional<ExecLine> lastOtherNameScriptLine(std::string_view autoexec, const std::string &fileName,
                                                engine::Family family,
                                                const std::function<bool(const std::string &script)> &isOurs);

// The text with that line's bytes replaced by `exec <fileName>`; every other byte, line ends
// included, stays as it was.
std::string withExecLineReplaced(std::string_view autoexec, const ExecLine &line, const std::string &fileName,
                                 engine::Family family);

} // namespace script
