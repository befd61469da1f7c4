// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/Autoexec.h"

#include "engine/ConfigFile.h"
#include "engine/ConsoleText.h"
#include "gamefind/CaseFolder.h"
#include "gamefind/Surroundings.h"
#include "platform/AppError.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "script/ExecLine.h"
#include "script/NameScript.h"
#include "script/ScriptWriter.h"

#include <algorithm>
#include <optional>

namespace script {

namespace {

constexpr char kAutoexec[] = "autoexec.cfg";

bool exists(const std::string &path) { return platform::entryKind(path) != platform::FileKind::Missing; }

// Stays one word in every family's console without quotes: no blank, no `;`, none of the
// characters Quakespasm splits a word at, no `$` that a console would expand, no high byte
// (Quakespasm's blanks).
bool isPlainWord(const std::string &fileName) {
  return !fileName.empty() && std::all_of(fileName.begin(), fileName.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("._-+~").find(c) != std::string_view::npos;
  });
}

// Why the engines would not run this file's lines as they stand: they read it as a C string, so
// a NUL byte hides what follows it, and UTF-16 text is no console text at all.
std::optional<platform::Text> unreadableToEngines(const std::string &text) {
  if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0)
    return platform::Text{GLYPHNICK_TEXT("script", "it is UTF-16 text, which the game cannot read")};
  if (text.find('\0') != std::string::npos)
    return platform::Text{GLYPHNICK_TEXT("script", "it holds a NUL byte, past which the game reads nothing")};
  return std::nullopt;
}

} // namespace

std::string execArgument(const std::string &fileName, engine::Family family) {
  std::string argument;
  for (char c : fileName) {
    // DarkPlaces expands `$` anywhere in the line, and reads `\\` in quotes as one backslash.
    if (family == engine::Family::DarkPlaces && (c == '$' || c == '\\'))
      argument += c;
    argument += c;
  }
  // Quoted, the name is one argument in every family: the quotes hold blanks and `;`.
  return isPlainWord(fileName) ? argument : '"' + argument + '"';
}

std::string execCommand(const std::string &fileName, engine::Family family) {
  return "exec " + execArgument(fileName, family);
}

std::vector<std::string> scriptFolders(const std::string &gameDirectory, engine::Family family,
                                       const std::string &home) {
  std::vector<std::string> folders;
  const auto inHome = [&](const char *folder) {
    if (!home.empty())
      folders.push_back(platform::joinPath(home, folder));
  };
  switch (family) {
  case engine::Family::NetQuake:
    inHome(".quakespasm/id1");
    break;
  case engine::Family::DarkPlaces:
    inHome(".darkplaces/id1");
    break;
  case engine::Family::QuakeWorld:
    inHome(".ezquake");
    for (const char *folder : {"qw", "ezquake"})
      folders.push_back(platform::joinPath(gameDirectory, folder));
    break;
  }
  folders.push_back(gamefind::id1Folder(gameDirectory));
  return folders;
}

std::string autoexecPath(const std::string &gameDirectory, engine::Family family, const std::string &home) {
  const std::vector<std::string> folders = scriptFolders(gameDirectory, family, home);
  for (const std::string &folder : folders)
    if (const std::string path = platform::joinPath(folder, kAutoexec); exists(path))
      return path;
  return platform::joinPath(folders.back(), kAutoexec);
}

std::optional<std::string> scriptThatWins(const std::string &gameDirectory, engine::Family family,
                                          const std::string &home, const std::string &fileName) {
  std::vector<std::string> folders = scriptFolders(gameDirectory, family, home);
  folders.pop_back();
  for (const std::string &folder : folders)
    if (const std::string path = platform::joinPath(folder, fileName); exists(path))
      return path;
  return std::nullopt;
}

bool runsScript(std::string_view autoexec, const std::string &fileName, engine::Family family) {
  for (const engine::ConsoleCommand &command : engine::consoleCommands(family, autoexec))
    if (command.args.size() >= 2 && platform::equalsIgnoringCase(command.args[0], "exec") &&
        command.args[1] == fileName)
      return true;
  return false;
}

std::string withExecLine(const std::string &autoexec, const std::string &fileName, engine::Family family) {
  const bool bareLf = autoexec.find('\n') != std::string::npos && autoexec.find("\r\n") == std::string::npos;
  const std::string lineEnd = bareLf ? "\n" : "\r\n";
  std::string text = autoexec;
  if (!text.empty() && text.back() != '\n')
    text += lineEnd;
  return text + execCommand(fileName, family) + lineEnd;
}

AutoexecChange addToAutoexec(const std::string &path, const std::string &fileName, engine::Family family,
                             const OtherNameScript &other) {
  // The line goes into this file only, never into another that a link leads to.
  if (platform::entryKind(path) == platform::FileKind::Link)
    throw platform::AppError(platform::Text{GLYPHNICK_TEXT("script", "Cannot change autoexec.cfg: it is a link")},
                             path);
  if (platform::entryKind(path) == platform::FileKind::File && platform::nameCount(path) > 1)
    throw platform::AppError(
        platform::Text{GLYPHNICK_TEXT("script", "Cannot change autoexec.cfg: it has a second name (a hard link)")},
        path);
  const std::string old = exists(path) ? engine::readConfigFile(path) : std::string();
  if (const auto reason = unreadableToEngines(old))
    throw platform::AppError(platform::Text{GLYPHNICK_TEXT("script", "Cannot change autoexec.cfg: %1"), {*reason}},
                             path);
  if (runsScript(old, fileName, family))
    return AutoexecChange::AlreadyThere;
  const auto isOurs = [&](const std::string &script) {
    return platform::isPlainFileName(script) && holdsNameScript(nameScriptPath(other.gameDirectory, script));
  };
  const auto line = other.replace ? lastOtherNameScriptLine(old, fileName, family, isOurs) : std::nullopt;
  const bool replacing = line && other.replace(line->script);
  const std::string text =
      replacing ? withExecLineReplaced(old, *line, fileName, family) : withExecLine(old, fileName, family);
  // A file past the limit is one that Glyphnick itself would refuse to read at the next click.
  if (text.size() > engine::kMaxConfigBytes)
    throw platform::AppError(
        platform::Text{GLYPHNICK_TEXT("script", "Cannot change autoexec.cfg: it would grow past 1 MB")}, path);
  platform::replaceWholeFile(path, text);
  return replacing ? AutoexecChange::Replaced : AutoexecChange::Added;
}

std::optional<platform::Text> scriptThatWinsWarning(const std::string &gameDirectory, engine::Family family,
                                                    const std::string &home, const std::string &fileName) {
  const auto winner = scriptThatWins(gameDirectory, family, home, fileName);
  if (!winner)
    return std::nullopt;
  return platform::Text{GLYPHNICK_TEXT("script", "The game runs %1 instead: it looks there before id1"),
                        {gamefind::shownPath(*winner, home)}};
}

} // namespace script
