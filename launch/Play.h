// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "launch/EngineSearch.h"
#include "launch/PlayCommand.h"
#include "platform/Programs.h"

#include "platform/Text.h"

#include <optional>
#include <string>

namespace launch {

// What Play starts: the player's engine for the family, on the game folder, with the script.
struct PlayRequest {
  engine::Family family = engine::Family::NetQuake;
  std::string choice; // the stored choice, "" for the first engine found
  std::string gameFolder;
  std::string scriptName; // the name the script was saved under in id1
};

// Why the command line cannot carry the request: Quake takes a + in the game folder or the
// script's name as the start of a command. None when it can.
std::optional<platform::Text> commandLineRefusal(const PlayRequest &request);

// The engine Play would start for the family with the engines of `places`; none when none is
// found or chosen.
std::optional<FoundEngine> engineForPlay(engine::Family family, const std::string &choice, const SearchPlaces &places);

// The command Play runs for the request with the engines of `places`: the engine by its full
// path, through a launcher to the engine behind it when the launcher would give a game folder of
// its own. Throws platform::AppError with the box's text: no engine found (the places looked in
// as its second line), a chosen program that cannot be started or that is not named by a full
// path, a launcher Play cannot give the game folder, a folder or name the command line cannot
// carry.
PlayCommand commandToPlay(const PlayRequest &request, const SearchPlaces &places);

// Starts the command as a process of its own that outlives Glyphnick, its output going into the
// new file `outputFile`. Throws platform::AppError whose second line is the command line when
// the system cannot start it.
platform::StartedProgram startPlaying(const PlayCommand &command, const std::string &outputFile);

} // namespace launch
