// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "engine/Tokenizer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits a script or config into commands as the family's console does: cut by its command
// buffer, each command split into arguments by its tokenizer, empty commands left out.
std::vector<ConsoleCommand> consoleCommands(Family family, std::string_view text);

// The text the last name-setting command hands to the name: `name`, `_cl_name`, `setinfo name`,
// or `set`/`seta` of either. None when the text sets no name.
std::optional<std::string> lastNameArgument(Family family, std::string_view text);

// The name the family's console holds after running the text, as its name command makes it of
// that argument (fun chars, colour codes); none when the text sets no name. What Open shows.
std::optional<std::string> nameAfter(Family family, std::string_view text);

// What Open makes of a text for the chosen family.
struct NameReading {
  std::optional<std::string> name; // as nameAfter gives it
  bool familiesDisagree = false;   // another family would end with another name, or none
};
NameReading readName(Family family, std::string_view text);

} // namespace engine
