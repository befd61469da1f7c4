// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One command as the family's console runs it.
struct ConsoleCommand {
  // The command's name and its arguments, quotes and the family's escapes undone.
  std::vector<std::string> args;
  // Everything after the name as the engine hands it to `name` when it gets more than one
  // argument ("name John Smith"), from the first argument to the end of the command.
  std::string rest;
};

// Splits one command text, as the family's command buffer cut it, into its arguments the way the
// family's Cmd_TokenizeString does (docs/engines.md).
ConsoleCommand tokenizeCommand(Family family, std::string_view command);

} // namespace engine
