// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontfind/ConsoleFontName.h"

#include "engine/ConfigFile.h"
#include "engine/ConsoleText.h"
#include "engine/GameConfig.h"
#include "gamefind/CaseFolder.h"
#include "gamefont/FontError.h"
#include "platform/AppError.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

namespace fontfind {

namespace {

// The config as the status line names it: below the game folder or the home folder.
std::string shownName(const std::string &path, const std::string &gameFolder, const std::string &home) {
  for (const auto &[folder, shown] : {std::pair{gameFolder, std::string()}, std::pair{home, std::string("~/")}})
    if (!folder.empty() && path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0)
      return shown + path.substr(folder.size() + 1);
  return path;
}

// A config that is missing sets nothing. One that is there but cannot be read (a pipe, a file of
// over 1 MB) stops the search, named: the charset it may set is not known.
std::string textOf(const std::string &path, const std::string &gameFolder, const std::string &home) {
  if (platform::fileKind(path) == platform::FileKind::Missing)
    return std::string();
  try {
    return engine::readConfigFile(path);
  } catch (const platform::AppError &error) {
    const std::string what = error.what(), said = "Cannot open " + platform::lastPart(path) + ": ";
    const std::string reason = what.compare(0, said.size(), said) == 0 ? what.substr(said.size()) : what;
    // The reason stays in English: it is cut from a whole sentence of another room.
    throw gamefont::FontError(
        shownName(path, gameFolder, home),
        platform::Text{GLYPHNICK_TEXT("fontfind", "%1; ezQuake's charset is not known"), {reason}});
  }
}

} // namespace

std::string charsetNameIn(const std::string &text, const std::string &current) {
  std::string name = current;
  for (const engine::ConsoleCommand &command : engine::consoleCommands(engine::Family::QuakeWorld, text)) {
    const auto &args = command.args;
    const auto is = [&](std::size_t i, const char *word) {
      return args.size() > i && platform::equalsIgnoringCase(args[i], word);
    };
    if ((is(0, "gl_consolefont") || is(0, "loadcharset")) && args.size() >= 2)
      name = args[1];
    else if ((is(0, "set") || is(0, "seta")) && is(1, "gl_consolefont") && args.size() >= 3)
      name = args[2];
  }
  return name;
}

ChosenCharset ezQuakeCharsetName(const std::string &gameFolder, const std::string &home) {
  ChosenCharset chosen{kEzQuakeDefaultCharset, std::string()};
  // A config that is missing or sets no charset leaves the name as it was. No word of a config
  // holds a line end, so that stands for "not set".
  const auto readFrom = [&](const std::string &path) {
    const std::string set = charsetNameIn(textOf(path, gameFolder, home), "\n");
    if (set != "\n")
      chosen = {set, path};
  };
  readFrom(engine::gameConfigPath(engine::Family::QuakeWorld, gameFolder, home));
  // autoexec.cfg from the first of ezQuake's folders holding one.
  for (const char *folder : {"qw", "ezquake", "id1"}) {
    const auto spelt = gamefind::entryIgnoringCase(gameFolder, folder, true);
    if (!spelt)
      continue;
    const auto autoexec = gamefind::entryIgnoringCase(platform::joinPath(gameFolder, *spelt), "autoexec.cfg", false);
    if (autoexec) {
      readFrom(platform::joinPath(platform::joinPath(gameFolder, *spelt), *autoexec));
      break;
    }
  }
  return chosen;
}

} // namespace fontfind
