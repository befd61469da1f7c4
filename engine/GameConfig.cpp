// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameConfig.h"

#include "engine/NameRules.h"
#include "platform/Paths.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

namespace {

// The error_code overloads keep filesystem failures from throwing: a missing path, something other
// than a regular file, or an unreadable time all give none.
std::optional<std::filesystem::file_time_type> writtenAt(const std::string &path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), error))
    return std::nullopt;
  const auto time = std::filesystem::last_write_time(std::filesystem::u8path(path), error);
  return error ? std::nullopt : std::optional(time);
}

} // namespace

std::string gameConfigPath(Family family, const std::string &gameFolder, const std::string &home) {
  const NameRules &rules = rulesFor(family);
  const std::string inGame = platform::joinPath(gameFolder, std::string(rules.configFile));
  // With no home config for the family, or no home folder, only the game folder is considered.
  if (rules.homeConfigFile.empty() || home.empty())
    return inGame;
  const std::string inHome = platform::joinPath(home, std::string(rules.homeConfigFile));
  const auto homeTime = writtenAt(inHome);
  // When the home config is missing, the game folder's path is returned even if that file is
  // missing too.
  if (!homeTime)
    return inGame;
  if (rules.homeConfigFirst)
    return inHome;
  const auto gameTime = writtenAt(inGame);
  // The game folder's config wins only if it exists and is strictly newer; equal times, or a
  // missing game config, pick the home one.
  return gameTime && *gameTime > *homeTime ? inGame : inHome;
}

} // namespace engine
