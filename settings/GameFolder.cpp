// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/GameFolder.h"

#include "gamefind/CaseFolder.h"
#include "platform/AppError.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "settings/SettingsFile.h"

#include <optional>

namespace settings {

namespace {

bool isFolder(const std::string &path) { return platform::fileKind(path) == platform::FileKind::Folder; }

std::optional<std::string> storedDirectory() {
  try {
    return readGameDirectory();
  } catch (const platform::AppError &) {
    return std::nullopt;
  }
}

std::string &found() {
  static std::string folder;
  return folder;
}

} // namespace

bool holdsId1(const std::string &folder) { return !folder.empty() && gamefind::holdsId1(folder); }

std::string folderToStore(const std::string &openFolder) {
  const std::string last = platform::lastPart(openFolder);
  if (last == openFolder || !platform::equalsIgnoringCase(last, "id1"))
    return openFolder;
  return platform::folderOf(openFolder);
}

std::string startingFolder(const std::string &fallback) {
  const auto stored = storedDirectory();
  // A relative line would name a folder under wherever the program happens to start.
  if (!stored || !platform::isAbsolutePath(*stored) || !isFolder(*stored))
    return fallback;
  return *stored;
}

void useFoundGame(const std::string &folder) { found() = folder; }

const std::string &foundGame() { return found(); }

void storeFoundGame() {
  const auto stored = storedDirectory();
  if (found().empty() || (stored && holdsId1(*stored)))
    return;
  // A settings file that is not ours stays as it is; the found folder still serves this run.
  if (!writeGameDirectory(found()))
    found().clear();
}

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

} // namespace settings
