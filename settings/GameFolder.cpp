// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/GameFolder.h"

#include "gamefind/CaseFolder.h"
#include "platform/AppError.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"

#include <functional>
#include <optional>

namespace settings {

namespace {

bool isFolder(const std::string &path) { return platform::fileKind(path) == platform::FileKind::Folder; }

// What `read` gives, none where it fails.
std::optional<std::string> unlessFailing(const std::function<std::string()> &read) {
  // Only AppError is turned into none; any other exception propagates.
  try {
    return read();
  } catch (const platform::AppError &) {
    return std::nullopt;
  }
}

std::optional<std::string> storedDirectory() {
  // Gives the stored line, or none when reading the settings file fails.
  return unlessFailing([] { return current().storedGameDirectory(); });
}

} // namespace

// An empty folder is refused before any look at the disk.
bool holdsId1(const std::string &folder) { return !folder.empty() && gamefind::holdsId1(folder); }

std::string folderToStore(const std::string &openFolder) {
  const std::string last = platform::lastPart(openFolder);
  // When lastPart equals the whole path, there is no separator and the path is kept.
  // "/games/quake/ID1" becomes "/games/quake".
  if (last == openFolder || !platform::equalsIgnoringCase(last, "id1"))
    return openFolder;
  return platform::folderOf(openFolder);
}

std::string typedFolder(const std::string &text, const std::string &home) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin]))
    ++begin;
  while (end > begin && blank(text[end - 1]))
    --end;
  // Strips a single pair of matching quotes, and only when the text is at least two characters
  // long.
  if (end - begin >= 2 && (text[begin] == '"' || text[begin] == '\'') && text[end - 1] == text[begin])
    ++begin, --end;
  std::string folder = text.substr(begin, end - begin);
  // Only "~" alone or "~" followed by a separator is expanded. With home "/home/p", "
  // '~/quake'\n" gives "/home/p/quake", while "~user" stays as typed.
  const bool tilde = !home.empty() && !folder.empty() && folder[0] == '~' &&
                     (folder.size() == 1 || folder[1] == '/' || folder[1] == '\\');
  return tilde ? home + folder.substr(1) : folder;
}

std::string startingFolder(const std::string &fallback) {
  const auto stored = storedDirectory();
  // A relative line would name a folder under wherever the program happens to start.
  if (!stored || !platform::isAbsolutePath(*stored) || !isFolder(*stored))
    return fallback;
  return *stored;
}

void GameFolder::storeFoundGame() {
  const auto stored = storedDirectory();
  // Nothing is stored without a found folder, or when the stored folder already holds id1.
  if (found_.empty() || (stored && holdsId1(*stored)))
    return;
  // A settings file that is not ours stays as it is; the found folder still serves this run.
  if (!current().storeGameDirectory(found_))
    found_.clear();
}

std::string GameFolder::gameDirectory() const {
  const auto stored = storedDirectory();
  // A stored folder that holds id1 wins over the one found at start-up.
  if (stored && holdsId1(*stored))
    return *stored;
  if (!found_.empty())
    return found_;
  // A stored folder without id1 is returned as it stands. With none stored, the settings are read
  // again so their failure is thrown to the caller.
  return stored ? *stored : current().storedGameDirectory();
}

std::optional<std::string> GameFolder::knownGameDirectory() const {
  return unlessFailing([this] { return gameDirectory(); });
}

std::optional<platform::Text> GameFolder::storedFolderFault() const {
  try {
    current().storedGameDirectory();
  } catch (const platform::AppError &error) {
    // Only a failure whose message starts with kFolderTooLong's source text is reported; any other
    // failure gives none.
    if (std::string(error.what()).rfind(kFolderTooLong.source, 0) == 0)
      return platform::Text{kFolderTooLong};
  }
  return std::nullopt;
}

bool GameFolder::hasUsableGame() const {
  const auto directory = knownGameDirectory();
  // Both a failing lookup and a folder without id1 give false.
  return directory && holdsId1(*directory);
}

} // namespace settings
