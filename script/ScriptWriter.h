#pragma once

#include "engine/Family.h"
#include "nick/NickString.h"

#include <functional>
#include <optional>
#include <string>

namespace script {

// Asked before a file that is not a name script is replaced; true means replace it.
using ConfirmReplace = std::function<bool(const std::string &path)>;

// Writes the nick's name script for the family into the game's id1 folder under `fileName`,
// reading the game directory from the settings file. Returns the path written, or none when the
// player declined to replace a file; failures throw, and a failure before the file is created
// writes nothing.
std::optional<std::string> writeNameScript(const nick::NickString &nick, const std::string &fileName,
                                           const ConfirmReplace &confirm,
                                           engine::Family family = engine::Family::NetQuake);

} // namespace script
