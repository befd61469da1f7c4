// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/Play.h"

#include "launch/Wrapper.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

namespace launch {

namespace {

std::string familyName(engine::Family family) { return std::string(engine::displayName(family)); }

// Joins the family's program names with ", " for the message's "looked for" part; for DarkPlaces
// it gives "darkplaces, darkplaces-sdl, darkplaces-glx".
std::string namesOf(engine::Family family) {
  std::string names;
  for (std::string_view name : programNames(family))
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

} // namespace

// The game folder is checked before the script name, so a request failing both reports the folder;
// the script name is tested under the family played, since no engine is known yet.
std::optional<platform::Text> commandLineRefusal(const PlayRequest &request) {
  if (request.gameFolder.find('+') != std::string::npos)
    return platform::Text{
        GLYPHNICK_TEXT("launch", "Quake would take the + in the game folder's path as a command: Play cannot pass it")};
  if (!commandLineScriptName(request.scriptName, request.family))
    return platform::Text{GLYPHNICK_TEXT("launch", "Quake's command line cannot carry the script name %1: save it "
                                                   "under a name without + or \" or a blank before -"),
                          {request.scriptName}};
  return std::nullopt;
}

// The stored choice wins even when the search no longer finds it; only with no choice, or an empty
// one, does the first engine found get taken.
std::optional<FoundEngine> engineForPlay(engine::Family family, const std::string &choice, const SearchPlaces &places) {
  return engineToPlay(choice, findEngines(places, family));
}

PlayCommand commandToPlay(const PlayRequest &request, const SearchPlaces &places) {
  // The refusal comes before the search, so a folder or name the command line cannot carry fails
  // without reading any folder.
  if (const auto refusal = commandLineRefusal(request))
    throw platform::AppError(*refusal);
  auto engine = engineForPlay(request.family, request.choice, places);
  if (!engine)
    throw platform::AppError::withDetail(
        platform::Text{
            GLYPHNICK_TEXT("launch",
                           "No engine found for %1 (looked for %2).\nChoose one in Options, under \"Play starts\""),
            {familyName(request.family), namesOf(request.family)}},
        placesLooked(places));
  // A Flatpak engine's own `program` is only its app id, so it starts through flatpak, whose path
  // the places hold; that path is "" when flatpak was not found on PATH.
  const std::string &program = engine->place == Place::Flatpak ? places.flatpakProgram : engine->program;
  if (program.empty())
    throw platform::AppError(
        platform::Text{GLYPHNICK_TEXT("launch", "Flatpak is not installed: %1 cannot start"), {engine->name}},
        engine->program);
  // Started from the game folder, a relative path would name another file than the one chosen.
  if (engine->place != Place::Flatpak && !platform::isAbsolutePath(program))
    throw platform::AppError::withDetail(
        platform::Text{GLYPHNICK_TEXT("launch", "The engine chosen for Play is not named by a full path: %1.\n"
                                                "Choose it again in Options, under \"Play starts\""),
                       {program}},
        program);
  // The path is checked as the player chose it, before programToStart replaces it, so the message
  // names the file from Options.
  if (!platform::isProgramFile(program))
    throw platform::AppError(
        platform::Text{
            GLYPHNICK_TEXT("launch",
                           "Not a program that can be started: %1.\nChoose another in Options, under \"Play starts\""),
            {platform::lastPart(program)}},
        program);
  // Only a program file goes through programToStart; a Flatpak app's program is an id, not a path.
  if (engine->place != Place::Flatpak)
    engine->program = programToStart(engine->program);
  return playCommand(*engine, request.family, request.gameFolder, request.scriptName, places.flatpakProgram);
}

// Only platform::StartError is turned into an AppError here, with the system's reason after the
// program's name and the full command line as the detail.
platform::StartedProgram startPlaying(const PlayCommand &command, const std::string &outputFile) {
  try {
    return platform::startProgram(command.program, command.arguments, command.workingFolder, outputFile);
  } catch (const platform::StartError &error) {
    throw platform::AppError::withDetail(platform::Text{GLYPHNICK_TEXT("launch", "Cannot start %1: %2"),
                                                        {platform::lastPart(command.program), error.text()}},
                                         platform::shownCommandLine(command.program, command.arguments));
  }
}

} // namespace launch
