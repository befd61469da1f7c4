// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "nick/NickString.h"
#include "platform/Text.h"
#include "settings/PlayerLook.h"

#include <optional>
#include <string>

namespace script {

// The one line the game runs with `exec`: name "<nick>" and CR LF, written so that the family's
// engines read back exactly the nick's bytes (NetQuake: the bytes unchanged).
std::string nameScriptLine(const nick::NickString &nick, engine::Family family);

// The lines after the name that give the player's colours, and for QuakeWorld the team, as the
// family's console takes them: `color top bottom`, or `topcolor`, `bottomcolor` and `team`.
std::string lookLines(const settings::PlayerLook &look, engine::Family family);
// Why the family cannot carry the team; none when it can or does not use one.
std::optional<platform::Text> teamRefusal(const std::string &team, engine::Family family);

// Whether a file holds exactly one name script line, and at most the look lines after it, as Glyphnick writes it for
// any family, and nothing else: only such a file is replaced without asking. Glyphnick never writes a quote inside the
// name, so a line such as `name "a" ; say "hi"` is someone else's. Blanks after the lines, which an
// interrupted rewrite in place may leave, do not count.
bool isNameScript(const std::string &content);
// Longer than any name script line, so a read of this many bytes tells one from anything bigger.
std::size_t nameScriptProbeSize();

// Why Save must refuse the nick for the family before asking for a file name; none if it may.
// `namingFamily`: the sentence always names the family, as a box apart from the window must.
std::optional<platform::Text> saveRefusal(const nick::NickString &nick, engine::Family family,
                                          bool namingFamily = false);

// game directory + separator + id1 (as it is spelt there) + separator + typed name, joined as
// they are.
std::string nameScriptPath(const std::string &gameDirectory, const std::string &fileName);

} // namespace script
