#pragma once

#include "engine/Family.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One command as the family's console runs it.
struct ConsoleCommand {
  // The command's name and its arguments, quotes and the family's escapes undone.
  std::vector<std::string> args;
  // Everything after the name, as the engine hands it to `name` when it gets more than one
  // argument ("name John Smith"); trailing blanks dropped.
  std::string rest;
};

// Splits a script or config into commands as the family's console does: at line ends and at
// `;` outside quotes, past `//` comments, up to the first NUL byte.
std::vector<ConsoleCommand> consoleCommands(Family family, std::string_view text);

// The text the last name-setting command hands to the name: `name`, `_cl_name`, `setinfo name`,
// or `set`/`seta` of either. None when the text sets no name.
std::optional<std::string> lastNameArgument(Family family, std::string_view text);

} // namespace engine
