// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/SaveNick.h"

#include "engine/NameRules.h"
#include "platform/GamePlaces.h"
#include "script/Autoexec.h"
#include "script/NameScript.h"

namespace script {

// Cheap checks come first: the file name, then the team. The game directory is asked for only
// after both pass.
SaveOutcome saveNick(const SaveRequest &request, const ConfirmReplace &confirm) {
  SaveOutcome outcome;
  // The assignment stores any refusal in the outcome and returns it, leaving path empty.
  if ((outcome.refusal = fileNameRefusal(request.fileName)))
    return outcome;
  std::string look;
  if (request.look) {
    if ((outcome.refusal = teamRefusal(request.look->team, request.family)))
      return outcome;
    look = lookLines(*request.look, request.family);
  }
  // Called only here, because finding the game may read the settings or throw.
  const std::string gameDirectory = request.gameDirectory();
  outcome.path = writeNameScript(gameDirectory, request.nick, request.fileName, confirm, request.family, look);
  // No path means the player declined a replace, so the outcome carries neither a refusal nor a
  // status.
  if (!outcome.path)
    return outcome;
  outcome.status = {GLYPHNICK_TEXT("script", "Nick saved at %1"), {request.fileName}};
  // A server warning replaces the plain status rather than adding to it.
  if (const auto warning = engine::serverWarning(request.family, request.nick.bytes()))
    outcome.status = {GLYPHNICK_TEXT("script", "Nick saved at %1. %2"), {request.fileName, *warning}};
  // A script in a folder the engine searches before id1 adds one more warning after the status
  // built so far.
  if (const auto warning =
          scriptThatWinsWarning(gameDirectory, request.family, platform::gamePlaces().home, request.fileName))
    //: A status, then one more warning.
    outcome.status = {GLYPHNICK_TEXT("script", "%1. %2"), {outcome.status, *warning}};
  // The tooltip gives the full path and the exec line in the family's quoting.
  outcome.detail = {GLYPHNICK_TEXT("script", "%1\nIn the game's console type: %2"),
                    {*outcome.path, execCommand(request.fileName, request.family)}};
  return outcome;
}

} // namespace script
