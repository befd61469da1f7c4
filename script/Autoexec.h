// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "platform/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// The script's name written so that the family's console hands it to exec whole, as one
// argument: quoted unless it is a plain word, and for DarkPlaces with `$` and `\` doubled. The
// same word serves the console line and the engine's command line after +exec, which the engine
// joins into a console line of its own. Names with a control character or `"` cannot be written
// so, and Save refuses them.
std::string execArgument(const std::string &fileName, engine::Family family);

// The console command that runs a saved script: `exec <file>` with execArgument's word.
std::string execCommand(const std::string &fileName, engine::Family family);

// The folders the family's engine runs a script from, the one it looks in first first: the
// engine's own folder below the home folder (`home`, "" for none) before the game's, for
// Quakespasm ~/.quakespasm/id1, DarkPlaces ~/.darkplaces/id1, ezQuake ~/.ezquake and then qw
// and ezquake; id1 last.
std::vector<std::string> scriptFolders(const std::string &gameDirectory, engine::Family family,
                                       const std::string &home);

// The autoexec.cfg the family's engine runs at start: the first of scriptFolders that holds one,
// id1's when none does yet.
std::string autoexecPath(const std::string &gameDirectory, engine::Family family, const std::string &home);

// A file named `fileName` in a folder the engine looks in before id1, which `exec` runs instead of
// the script saved in id1; none when there is none.
std::optional<std::string> scriptThatWins(const std::string &gameDirectory, engine::Family family,
                                          const std::string &home, const std::string &fileName);
// What Save and Play say of such a file; none when there is none.
std::optional<platform::Text> scriptThatWinsWarning(const std::string &gameDirectory, engine::Family family,
                                                    const std::string &home, const std::string &fileName);

// Whether the text, read as the family's console reads it, already runs `exec <fileName>`.
bool runsScript(std::string_view autoexec, const std::string &fileName, engine::Family family);

// The text with `exec <fileName>` added as a line of its own at the end, every other byte kept,
// in the file's own line ends (CR LF for a new or one-line file).
std::string withExecLine(const std::string &autoexec, const std::string &fileName, engine::Family family);

enum class AutoexecChange { Added, AlreadyThere, Replaced };

// Another of Glyphnick's name scripts that the autoexec runs already: a file of that name in the
// id1 folder of `gameDirectory` that reads as one of ours. `replace` is asked, with its name,
// whether the new line takes the old one's place (true) or comes after the rest.
struct OtherNameScript {
  std::string gameDirectory;
  std::function<bool(const std::string &script)> replace;
};

// Makes the autoexec at `path` run the script at every start, once: a file that runs it already
// is left alone. A line that runs another name script of ours (the last such) is replaced when
// `other.replace` says so, once; every other byte stays. Written whole, as a script is; a file
// that cannot be read (a folder, a pipe, over 1 MB), that the engines cannot read (a NUL byte,
// UTF-16) or that the line would take past 1 MB throws platform::AppError naming the file, and
// is left as it was.
AutoexecChange addToAutoexec(const std::string &path, const std::string &fileName, engine::Family family,
                             const OtherNameScript &other = {});

} // namespace script
