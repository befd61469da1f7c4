#pragma once

#include "preview/NickString.h"

#include <functional>
#include <string>

namespace exporting {

// Asked before a file that is not a name script is replaced; true means replace it.
using ConfirmReplace = std::function<bool(const std::string &path)>;

// Writes the nick's name script into the game's id1 folder under `fileName`, reading the game
// directory from the settings file. Returns false when the player declined to replace a file;
// failures throw, and a failure before the file is created writes nothing.
bool writeNameScript(const preview::NickString &nick, const std::string &fileName, const ConfirmReplace &confirm);

} // namespace exporting
