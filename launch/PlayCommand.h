// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launch/EngineSearch.h"

#include <optional>
#include <string>
#include <vector>

namespace launch {

// A program to start: its full path, the arguments after it, and the folder it starts in.
struct PlayCommand {
  std::string program;
  std::vector<std::string> arguments;
  std::string workingFolder;
};

// How a choice is kept in the preferences: the program's path, or "flatpak:" and the app's id.
std::string choiceText(const FoundEngine &engine);
// The engine a stored choice names: the one found that it names, else the program or Flatpak app
// it names as the player chose it. None for "" (no choice made).
std::optional<FoundEngine> chosenEngine(const std::string &choice, const std::vector<FoundEngine> &found);

// The engine Play starts: the player's choice, else the first one found; none when neither is.
std::optional<FoundEngine> engineToPlay(const std::string &choice, const std::vector<FoundEngine> &found);

// The choice to keep for `chosen` (a choiceText): none ("") for the first engine found, which
// Play takes without a choice, so that it stays the one taken when others appear later.
std::string choiceToKeep(const std::string &chosen, const std::vector<FoundEngine> &found);

// The script's name as the engine's command line carries it after +exec: the console word of the
// family whose console the engine has (script::execArgument), since Quake joins its arguments
// into one console line. DarkPlaces puts an argument holding a blank in quotes itself, so there
// it goes without ours. None when the engine would cut it up: it starts a new command at every +
// and ends one at a blank before -, even inside quotes.
std::optional<std::string> commandLineScriptName(const std::string &scriptName, engine::Family console);

// The engine started on the game folder running the script: `-basedir <game> +exec <script>` in
// the game folder, the script's name written for the engine's console (consoleFamily), a Flatpak app through `flatpak
// run` with the game folder opened to it. The script's name must be one commandLineScriptName takes.
PlayCommand playCommand(const FoundEngine &engine, engine::Family family, const std::string &gameFolder,
                        const std::string &scriptName, const std::string &flatpakProgram);

} // namespace launch
