#include "options/GameFolder.h"

#include "options/SettingsFile.h"
#include "platform/AppError.h"
#include "platform/DirectoryTree.h"
#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace options {

namespace {

bool isFolder(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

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
  if (stored.empty() || stored.front() != '/' || !isFolder(stored))
    return fallback;
  return stored;
}

} // namespace options
