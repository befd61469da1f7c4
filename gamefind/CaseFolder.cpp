// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefind/CaseFolder.h"

#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace gamefind {

namespace {

// A game folder holds a few dozen entries; a folder far bigger is not searched to its end.
constexpr int kMostEntries = 4096;

// Matches only when fileKind reports exactly Folder or File, as wanted; a missing path or any
// other kind does not count.
bool isKind(const std::string &path, bool wantFolder) {
  return platform::fileKind(path) == (wantFolder ? platform::FileKind::Folder : platform::FileKind::File);
}

} // namespace

// The exact spelling is tried first without listing the folder; an empty folder gives none.
std::optional<std::string> entryIgnoringCase(const std::string &folder, const std::string &name, bool wantFolder) {
  if (folder.empty())
    return std::nullopt;
  if (isKind(platform::joinPath(folder, name), wantFolder))
    return name;
  std::error_code error;
  // A folder that cannot be opened sets error, so the loop never runs and the result is none.
  std::filesystem::directory_iterator entries(std::filesystem::u8path(folder), error);
  int seen = 0;
  // Listing stops after kMostEntries entries or at the first iteration error, so a match further
  // on is not seen.
  for (; !error && entries != std::filesystem::directory_iterator() && seen < kMostEntries;
       entries.increment(error), ++seen) {
    const std::string entryName = entries->path().filename().u8string();
    // The first match in the order the listing returns wins; a match of the wrong kind is skipped.
    if (platform::equalsIgnoringCase(entryName, name) && isKind(platform::joinPath(folder, entryName), wantFolder))
      return entryName;
  }
  return std::nullopt;
}

std::string id1Folder(const std::string &gameFolder) {
  // Falls back to "id1" below the game folder, even when no such folder exists.
  return platform::joinPath(gameFolder, entryIgnoringCase(gameFolder, "id1", true).value_or("id1"));
}

bool holdsId1(const std::string &gameFolder) { return entryIgnoringCase(gameFolder, "id1", true).has_value(); }

bool holdsGame(const std::string &gameFolder) {
  const auto id1 = entryIgnoringCase(gameFolder, "id1", true);
  // pak0.pak is looked for inside id1 as it is spelt on disk, so ID1/PAK0.PAK counts.
  return id1 && entryIgnoringCase(platform::joinPath(gameFolder, *id1), "pak0.pak", false);
}

} // namespace gamefind
