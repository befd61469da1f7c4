// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/Play.h"

#include "launch/Wrapper.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

namespace launch {

namespace {

std::string familyName(engine::Family family) { return std::string(engine::displayName(family)); }

std::string namesOf(engine::Family family) {
  std::string names;
  for (std::string_view name : programNames(family))
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

} // namespace

std::optional<std::string> commandLineRefusal(const PlayRequest &request) {
  if (request.gameFolder.find('+') != std::string::npos)
    return "Quake would take the + in the game folder's path as a command: Play cannot pass it";
  if (!commandLineScriptName(request.scriptName, request.family))
    return "Quake's command line cannot carry the script name " + request.scriptName +
           ": save it under a name without + or \" or a blank before -";
  return std::nullopt;
}

std::optional<FoundEngine> engineForPlay(engine::Family family, const std::string &choice, const SearchPlaces &places) {
  return engineToPlay(choice, findEngines(places, family));
}

PlayCommand commandToPlay(const PlayRequest &request, const SearchPlaces &places) {
  if (const auto refusal = commandLineRefusal(request))
    throw platform::AppError(*refusal);
  auto engine = engineForPlay(request.family, request.choice, places);
  if (!engine)
    throw platform::AppError::withDetail("No engine found for " + familyName(request.family) + " (looked for " +
                                             namesOf(request.family) +
                                             ").\nChoose one in Options, under \"Play starts\"",
                                         placesLooked(places));
  const std::string &program = engine->place == Place::Flatpak ? places.flatpakProgram : engine->program;
  if (program.empty())
    throw platform::AppError("Flatpak is not installed: " + engine->name + " cannot start", engine->program);
  // Started from the game folder, a relative path would name another file than the one chosen.
  if (engine->place != Place::Flatpak && !platform::isAbsolutePath(program))
    throw platform::AppError::withDetail("The engine chosen for Play is not named by a full path: " + program +
                                             ".\nChoose it again in Options, under \"Play starts\"",
                                         program);
  if (!platform::isProgramFile(program))
    throw platform::AppError("Not a program that can be started: " + platform::lastPart(program) +
                                 ".\nChoose another in Options, under \"Play starts\"",
                             program);
  if (engine->place != Place::Flatpak)
    engine->program = programToStart(engine->program);
  return playCommand(*engine, request.family, request.gameFolder, request.scriptName, places.flatpakProgram);
}

platform::StartedProgram startPlaying(const PlayCommand &command, const std::string &outputFile) {
  try {
    return platform::startProgram(command.program, command.arguments, command.workingFolder, outputFile);
  } catch (const platform::StartError &error) {
    throw platform::AppError::withDetail("Cannot start " + platform::lastPart(command.program) + ": " + error.what(),
                                         platform::shownCommandLine(command.program, command.arguments));
  }
}

} // namespace launch
