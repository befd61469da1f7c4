/*
 * Works out which game folder the program uses: the line stored in the settings file when it holds
 * an id1 folder, otherwise a folder found during this run, kept in a function-local static.
 * Reading failures arrive as platform::AppError; storedDirectory turns them into no value, and
 * gameDirectory calls readGameDirectory again as a last resort so that the error reaches
 * hasUsableGame, which answers false. storeFoundGame writes the found folder only when the stored
 * line does not already hold id1.
 */
#include "options/GameFolder.h"

#include "gamefind/CaseFolder.h"
#include "options/SettingsFile.h"
#include "platform/AppError.h"
#include "platform/Paths.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace options {

namespace {

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool isFolder(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::optional<std::string> storedDirectory() {
  try {
    return readGameDirectory();
  } catch (const platform::AppError &) {
    return std::nullopt;
  }
}

// One folder shared for the whole run by useFoundGame, storeFoundGame and gameDirectory; it starts
// empty.
std::string &found() {
  static std::string folder;
  return folder;
}

} // namespace

// An empty path is refused before gamefind is asked about it.
bool holdsId1(const std::string &folder) { return !folder.empty() && gamefind::holdsId1(folder); }

// Only the last component is compared, ignoring case: "/games/quake/ID1" gives "/games/quake",
// "/id1" gives "/", and "/games/quake" or "/games/id1/" come back unchanged.
std::string folderToStore(const std::string &openFolder) {
  const auto slash = openFolder.find_last_of('/');
  if (slash == std::string::npos || !platform::equalsIgnoringCase(openFolder.substr(slash + 1), "id1"))
    return openFolder;
  return slash == 0 ? std::string("/") : openFolder.substr(0, slash);
}

std::string startingFolder(const std::string &fallback) {
  const auto stored = storedDirectory();
  // A relative line would name a folder under wherever the program happens to start.
  if (!stored || stored->empty() || stored->front() != '/' || !isFolder(*stored))
    return fallback;
  return *stored;
}

void useFoundGame(const std::string &folder) { found() = folder; }

const std::string &foundGame() { return found(); }

// There is nothing to write when no folder was found or when the stored line already names a game.
void storeFoundGame() {
  const auto stored = storedDirectory();
  if (found().empty() || (stored && holdsId1(*stored)))
    return;
  // A settings file that is not ours stays as it is; the found folder still serves this run.
  if (!writeGameDirectory(found()))
    found().clear();
}

// Order of preference: a stored folder with id1, then the found folder, then the stored line as it
// is.
std::string gameDirectory() {
  const auto stored = storedDirectory();
  if (stored && holdsId1(*stored))
    return *stored;
  if (!found().empty())
    return found();
  return stored ? *stored : readGameDirectory();
}

bool hasUsableGame() {
  try {
    return holdsId1(gameDirectory());
  } catch (const platform::AppError &) {
    return false;
  }
}

} // namespace options
