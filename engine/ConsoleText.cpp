// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConsoleText.h"

#include "engine/CommandBuffer.h"
#include "engine/NameRules.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace engine {

namespace {

// DarkPlaces' Cmd_PreprocessString reads $$ as $ anywhere in the command, before the tokenizer.
std::string expandDollars(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    out.push_back(line[i]);
    if (line[i] == '$' && i + 1 < line.size() && line[i + 1] == '$')
      ++i;
  }
  return out;
}

bool sameWord(std::string_view a, std::string_view b) { return platform::equalsIgnoringCase(a, b); }

// The text a command gives the name, if it sets one.
std::optional<std::string> nameArgumentOf(Family family, const ConsoleCommand &command) {
  const auto &args = command.args;
  if (args.empty())
    return std::nullopt;
  const std::string &verb = args[0];
  if (sameWord(verb, "name") && args.size() >= 2) {
    if (args.size() == 2)
      return args[1];
    // ezQuake's name is a cvar: Cvar_Command joins the arguments with single spaces. The others'
    // name commands take the rest of the command as it stands (Host_Name_f's Cmd_Args).
    if (family != Family::QuakeWorld)
      return command.rest;
    std::string joined = args[1];
    for (std::size_t i = 2; i < args.size(); ++i)
      joined += " " + args[i];
    return joined;
  }
  if (sameWord(verb, "_cl_name") && args.size() >= 2)
    return args[1];
  if ((sameWord(verb, "setinfo") || sameWord(verb, "set") || sameWord(verb, "seta")) && args.size() >= 3 &&
      (sameWord(args[1], "name") || (!sameWord(verb, "setinfo") && sameWord(args[1], "_cl_name"))))
    return args[2];
  return std::nullopt;
}

// Runs `visit` on each command of the text that has a word, as the family's console splits it.
void forEachCommand(Family family, std::string_view text, const std::function<void(ConsoleCommand)> &visit) {
  forEachBufferedCommand(family, text, [&](std::string_view line) {
    if (line.empty())
      return;
    const bool preprocess = family == Family::DarkPlaces && line.find('$') != std::string_view::npos;
    ConsoleCommand command = tokenizeCommand(family, preprocess ? expandDollars(line) : line);
    if (!command.args.empty())
      visit(std::move(command));
  });
}

} // namespace

std::vector<ConsoleCommand> consoleCommands(Family family, std::string_view text) {
  std::vector<ConsoleCommand> commands;
  forEachCommand(family, text, [&](ConsoleCommand command) { commands.push_back(std::move(command)); });
  return commands;
}

std::optional<std::string> lastNameArgument(Family family, std::string_view text) {
  std::optional<std::string> found;
  forEachCommand(family, text, [&](const ConsoleCommand &command) {
    if (auto argument = nameArgumentOf(family, command))
      found = std::move(argument);
  });
  return found;
}

std::optional<std::string> nameAfter(Family family, std::string_view text) {
  const auto argument = lastNameArgument(family, text);
  if (!argument)
    return std::nullopt;
  return nameFromArgument(family, *argument);
}

NameReading readName(Family family, std::string_view text) {
  NameReading reading;
  reading.name = nameAfter(family, text);
  for (Family other : kFamilies)
    if (other != family && nameAfter(other, text) != reading.name)
      reading.familiesDisagree = true;
  return reading;
}

} // namespace engine
