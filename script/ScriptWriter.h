// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "nick/NickString.h"
#include "platform/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace script {

// What the player is asked before a file is replaced: `file` is the one that would really
// change, the script's own path, or where its link leads when that is outside id1.
struct ReplaceQuestion {
  std::string file;
  bool throughLink = false;
  // The file has names besides this one (hard links), which the write would change as well.
  bool otherNames = false;
};
// Asked before a file that is not a name script, a link leading out of id1 or a file with other
// names is replaced; true means replace it.
using ConfirmReplace = std::function<bool(const ReplaceQuestion &question)>;

// Whether `path` is a regular file that reads as one of Glyphnick's name scripts (isNameScript),
// read no further than a name script can be long.
bool holdsNameScript(const std::string &path);

// What the status line says of a save name with a folder in it.
inline constexpr platform::Marked kFileNameOnly = GLYPHNICK_TEXT("script", "File name only: no folders");

// What the status line says of a save name the engine's command line would take as an option.
inline constexpr platform::Marked kNoOptionName = GLYPHNICK_TEXT("script", "File name cannot start with - or +");

// What the status line says of a save name that ends in a blank, or is nothing but blanks.
inline constexpr platform::Marked kNoBlankAtEnd = GLYPHNICK_TEXT("script", "File name cannot end with a blank");

// Why `fileName` cannot name a script in id1: it holds a folder separator or is "." or "..", it
// starts with - or +, which Play would hand the engine as an option or a command, or it ends
// with a blank, which no one sees in the name and Windows drops.
std::optional<platform::Text> fileNameRefusal(const std::string &fileName);

// Writes the nick's name script for the family into the id1 folder of `gameDirectory` under
// `fileName`; `lookLines` follow the name line. Returns
// the path written, or none when the player declined to replace a file; failures throw, and a
// failure before the file is created writes nothing. A name with a folder in it is refused (see
// fileNameRefusal) before anything; one with a control character or a double quote, which no
// exec line can carry, fails with "Invalid filename" before anything is asked or written.
std::optional<std::string> writeNameScript(const std::string &gameDirectory, const nick::NickString &nick,
                                           const std::string &fileName, const ConfirmReplace &confirm,
                                           engine::Family family = engine::Family::NetQuake,
                                           const std::string &lookLines = std::string());

} // namespace script
