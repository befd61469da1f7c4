#include "settings/GameFolder.h"

#include "platform/AppError.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "settings/SettingsFile.h"

namespace settings {

namespace {

bool isFolder(const std::string &path) { return platform::fileKind(path) == platform::FileKind::Folder; }

} // namespace

bool holdsId1(const std::string &folder) { return !folder.empty() && isFolder(platform::joinPath(folder, "id1")); }

std::string startingFolder(const std::string &fallback) {
  std::string stored;
  try {
    stored = readGameDirectory();
  } catch (const platform::AppError &) {
    return fallback;
  }
  // A relative line would name a folder under wherever the program happens to start.
  if (stored.empty() || !platform::isAbsolutePath(stored) || !isFolder(stored))
    return fallback;
  return stored;
}

} // namespace settings
