// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/Autoexec.h"

#include "engine/ConfigFile.h"
#include "engine/ConsoleText.h"
#include "gamefind/CaseFolder.h"
#include "platform/AppError.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"

namespace script {

namespace {

constexpr char kAutoexec[] = "autoexec.cfg";

bool exists(const std::string &path) { return platform::entryKind(path) != platform::FileKind::Missing; }

} // namespace

std::string execArgument(const std::string &fileName) {
  const bool split = fileName.find_first_of(" ;") != std::string::npos;
  return split ? '"' + fileName + '"' : fileName;
}

std::string execCommand(const std::string &fileName) { return "exec " + execArgument(fileName); }

std::string autoexecPath(const std::string &gameDirectory, engine::Family family) {
  const std::string inId1 = platform::joinPath(gamefind::id1Folder(gameDirectory), kAutoexec);
  if (family != engine::Family::QuakeWorld)
    return inId1;
  for (const char *folder : {"qw", "ezquake"}) {
    const std::string path = platform::joinPath(platform::joinPath(gameDirectory, folder), kAutoexec);
    if (exists(path))
      return path;
  }
  return inId1;
}

bool runsScript(std::string_view autoexec, const std::string &fileName, engine::Family family) {
  for (const engine::ConsoleCommand &command : engine::consoleCommands(family, autoexec))
    if (command.args.size() >= 2 && platform::equalsIgnoringCase(command.args[0], "exec") &&
        command.args[1] == fileName)
      return true;
  return false;
}

std::string withExecLine(const std::string &autoexec, const std::string &fileName) {
  const bool bareLf = autoexec.find('\n') != std::string::npos && autoexec.find("\r\n") == std::string::npos;
  const std::string lineEnd = bareLf ? "\n" : "\r\n";
  std::string text = autoexec;
  if (!text.empty() && text.back() != '\n')
    text += lineEnd;
  return text + execCommand(fileName) + lineEnd;
}

AutoexecChange addToAutoexec(const std::string &path, const std::string &fileName, engine::Family family) {
  // The line goes into this file only, never into another that a link leads to.
  if (platform::entryKind(path) == platform::FileKind::Link)
    throw platform::AppError("Cannot change autoexec.cfg: it is a link", path);
  const std::string old = exists(path) ? engine::readConfigFile(path) : std::string();
  if (runsScript(old, fileName, family))
    return AutoexecChange::AlreadyThere;
  platform::replaceWholeFile(path, withExecLine(old, fileName));
  return AutoexecChange::Added;
}

} // namespace script
