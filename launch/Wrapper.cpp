// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/Wrapper.h"

#include "launch/EngineSearch.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

#include <algorithm>
#include <cstring>

namespace launch {

namespace {

// Far more than a launcher script holds; an engine's own file is read no further.
constexpr std::size_t kMostScriptBytes = 64 * 1024;

// Fills a zeroed buffer of kMostScriptBytes and shrinks it to the count readSome returned. A file
// that cannot be opened or read throws platform::AppError, which gives "", so isScript sees no
// "#!" and the file is taken as the engine itself.
std::string startOf(const std::string &path) {
  try {
    platform::BinaryFile file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    std::string bytes(kMostScriptBytes, '\0');
    bytes.resize(file.readSome(bytes.data(), bytes.size()));
    return bytes;
  } catch (const platform::AppError &) {
    return {};
  }
}

// An empty or one-byte start compares unequal to "#!", so it never counts as a script.
bool isScript(const std::string &start) { return start.compare(0, 2, "#!") == 0; }

// The script's words, split at blanks, quotes and the shell's separators.
std::vector<std::string> wordsOf(const std::string &script) {
  std::vector<std::string> words;
  std::string word;
  for (char c : script) {
    // Blanks, quotes, shell separators and '=' all end a word. For example, `exec /opt/q/engine
    // -basedir "$HOME/q" "$@"` gives exec, /opt/q/engine, -basedir, $HOME/q and $@.
    if (std::strchr(" \t\r\n\"'`;&|()<>=", c)) {
      if (!word.empty())
        words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty())
    words.push_back(word);
  return words;
}

bool isEngineName(const std::string &name) {
  // A name matches if it equals any program name of these three families with the platform's
  // program suffix added, ignoring case.
  for (engine::Family family : {engine::Family::NetQuake, engine::Family::QuakeWorld, engine::Family::DarkPlaces}) {
    const auto &names = programNames(family);
    if (std::any_of(names.begin(), names.end(), [&](std::string_view engine) {
          return platform::equalsIgnoringCase(name, std::string(engine) + platform::programSuffix());
        }))
      return true;
  }
  return false;
}

} // namespace

WrapperLook lookAtWrapper(const std::string &program) {
  WrapperLook look;
  const std::string start = startOf(program);
  if (!isScript(start))
    return look;
  const std::vector<std::string> words = wordsOf(start);
  // Only a whole word "-basedir" counts. Without it the script is taken to pass Play's own game
  // folder through, and engineBehind stays "".
  look.namesItsOwnGameFolder = std::find(words.begin(), words.end(), "-basedir") != words.end();
  if (!look.namesItsOwnGameFolder)
    return look;
  // The first word that passes every test wins. The wrapper's own path is skipped, and the file
  // read comes last, so that a named script, which may be another wrapper, is not taken as the
  // engine.
  for (const std::string &word : words)
    if (word != program && platform::isAbsolutePath(word) && isEngineName(platform::lastPart(word)) &&
        platform::isProgramFile(word) && !isScript(startOf(word))) {
      look.engineBehind = word;
      break;
    }
  return look;
}

std::string programToStart(const std::string &program) {
  const WrapperLook look = lookAtWrapper(program);
  if (!look.namesItsOwnGameFolder)
    return program;
  // Throws before anything is started: the wrapper would override the player's game folder, and
  // there is no engine to start in its place.
  if (look.engineBehind.empty())
    throw platform::AppError::withDetail(
        platform::Text{GLYPHNICK_TEXT("launch", "%1 is a launcher that starts the engine on a game folder of its own "
                                                "(-basedir), so it would not use yours.\nChoose the engine's own "
                                                "program in Options, under \"Play starts\""),
                       {platform::lastPart(program)}},
        program);
  return look.engineBehind;
}

} // namespace launch
