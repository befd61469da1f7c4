// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/PlayCommand.h"

#include "platform/Paths.h"
#include "script/Autoexec.h"

#include <algorithm>

namespace launch {

namespace {
// Tells a stored Flatpak id from a program path, as in "flatpak:io.github.Novum.vkQuake".
constexpr std::string_view kFlatpakPrefix = "flatpak:";
} // namespace

std::string choiceText(const FoundEngine &engine) {
  return engine.place == Place::Flatpak ? std::string(kFlatpakPrefix) + engine.program : engine.program;
}

// Storing "" for the first engine found lets engineToPlay fall back to found.front(); any other
// choice is kept as it was given.
std::string choiceToKeep(const std::string &chosen, const std::vector<FoundEngine> &found) {
  return !found.empty() && chosen == choiceText(found.front()) ? std::string() : chosen;
}

std::optional<FoundEngine> chosenEngine(const std::string &choice, const std::vector<FoundEngine> &found) {
  if (choice.empty())
    return std::nullopt;
  // A choice that matches an engine found returns that engine, so its name and place come from the
  // search.
  const auto known =
      std::find_if(found.begin(), found.end(), [&](const FoundEngine &engine) { return choiceText(engine) == choice; });
  if (known != found.end())
    return *known;
  // A choice no longer found is still honoured: a "flatpak:" one becomes a Flatpak app with that
  // id, anything else a Chosen program named by its path's last part; commandToPlay then checks
  // that it can start.
  if (choice.compare(0, kFlatpakPrefix.size(), kFlatpakPrefix) == 0) {
    const std::string id = choice.substr(kFlatpakPrefix.size());
    return FoundEngine{id, Place::Flatpak, id};
  }
  return FoundEngine{platform::lastPart(choice), Place::Chosen, choice};
}

std::optional<FoundEngine> engineToPlay(const std::string &choice, const std::vector<FoundEngine> &found) {
  if (auto chosen = chosenEngine(choice, found))
    return chosen;
  if (found.empty())
    return std::nullopt;
  return found.front();
}

// Refuses an empty name, one holding + or ", one holding " -", or one beginning with -; for
// example "my -x.cfg" and "a+b.cfg" get none.
std::optional<std::string> commandLineScriptName(const std::string &scriptName, engine::Family console) {
  if (scriptName.empty() || scriptName.find_first_of("+\"") != std::string::npos ||
      scriptName.find(" -") != std::string::npos || scriptName.front() == '-')
    return std::nullopt;
  std::string word = script::execArgument(scriptName, console);
  // DarkPlaces quotes an argument with a space when it joins them (tabs it leaves alone).
  if (console == engine::Family::DarkPlaces && scriptName.find(' ') != std::string::npos && word.size() >= 2 &&
      word.front() == '"')
    word = word.substr(1, word.size() - 2);
  return word;
}

PlayCommand playCommand(const FoundEngine &engine, engine::Family family, const std::string &folder,
                        const std::string &scriptName, const std::string &flatpakProgram) {
  // An engine reads a path with Windows' \\?\ prefix as a relative one.
  const std::string gameFolder = platform::plainPath(folder);
  // These arguments are appended last, so for a Flatpak app they follow the app id and reach the
  // engine rather than flatpak run.
  const std::vector<std::string> engineArguments = {
      "-basedir", gameFolder, "+exec",
      commandLineScriptName(scriptName, consoleFamily(engine, family)).value_or(scriptName)};
  PlayCommand command{platform::plainPath(engine.program), {}, gameFolder};
  if (engine.place == Place::Flatpak) {
    // The app id moves from `program` into the arguments after "run", and flatpak itself becomes
    // the program started.
    command.program = flatpakProgram;
    // The app sees the host's folders only where it is let in; ":" would end the path there.
    command.arguments = {"run"};
    // For example, "/home/p/quake" gives "--filesystem=/home/p/quake"; a folder holding ':' gets
    // no such option.
    if (gameFolder.find(':') == std::string::npos)
      command.arguments.push_back("--filesystem=" + gameFolder);
    command.arguments.push_back(engine.program);
  }
  command.arguments.insert(command.arguments.end(), engineArguments.begin(), engineArguments.end());
  return command;
}

} // namespace launch
