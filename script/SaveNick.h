// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/ScriptWriter.h"
#include "settings/PlayerLook.h"

#include <functional>
#include <optional>
#include <string>

namespace script {

// One press of Save's Ok, as the dialog gathers it.
struct SaveRequest {
  // Where the game is, asked only once the names pass: finding it may read the settings or fail.
  std::function<std::string()> gameDirectory;
  nick::NickString nick;
  std::string fileName; // as typed
  engine::Family family = engine::Family::NetQuake;
  // The colours and team to add after the name line; none when the tick is off.
  std::optional<settings::PlayerLook> look;
};

// What came of it: a refusal for the status line, nothing when the player declined to replace a
// file, or the script written with what the status line and its tooltip say.
struct SaveOutcome {
  std::optional<platform::Text> refusal;
  std::optional<std::string> path;
  platform::Text status; // "Nick saved at mynick.cfg", and any server warning
  platform::Text detail; // the path, and the exec line to type in the game's console
};

// Saves the nick's script: refuses a file name with a folder in it or a leading - or +, then a
// team the family cannot carry, and writes the script (writeNameScript, which asks `confirm`).
// Failures of the disk throw as writeNameScript's do.
SaveOutcome saveNick(const SaveRequest &request, const ConfirmReplace &confirm);

} // namespace script
