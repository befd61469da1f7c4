// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/SaveNick.h"

#include "engine/NameRules.h"
#include "platform/GamePlaces.h"
#include "script/Autoexec.h"
#include "script/NameScript.h"

namespace script {

SaveOutcome saveNick(const SaveRequest &request, const ConfirmReplace &confirm) {
  SaveOutcome outcome;
  if ((outcome.refusal = fileNameRefusal(request.fileName)))
    return outcome;
  std::string look;
  if (request.look) {
    if ((outcome.refusal = teamRefusal(request.look->team, request.family)))
      return outcome;
    look = lookLines(*request.look, request.family);
  }
  const std::string gameDirectory = request.gameDirectory();
  outcome.path = writeNameScript(gameDirectory, request.nick, request.fileName, confirm, request.family, look);
  if (!outcome.path)
    return outcome;
  outcome.status = "Nick saved at " + request.fileName;
  if (const auto warning = engine::serverWarning(request.family, request.nick.bytes()))
    outcome.status += ". " + *warning;
  if (const auto warning =
          scriptThatWinsWarning(gameDirectory, request.family, platform::gamePlaces().home, request.fileName))
    outcome.status += ". " + *warning;
  outcome.detail = *outcome.path + "\nIn the game's console type: " + execCommand(request.fileName, request.family);
  return outcome;
}

} // namespace script
