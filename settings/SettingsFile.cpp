// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/SettingsLock.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "settings/OwnSettings.h"
#include "settings/SettingsText.h"

#include <climits>

namespace settings {

std::string readGameDirectory() {
  // One byte more than the longest path tells a longer line, which no folder of the system has.
  std::string line = platform::readFirstLine(kSettingsFile, PATH_MAX + 1);
  if (line.size() > PATH_MAX)
    throw platform::AppError(platform::Text{kFolderTooLong}, kSettingsFile);
  return line;
}

bool isStorableDirectory(const std::string &directory) { return !storageRefusal(directory); }

std::optional<platform::Text> storageRefusal(const std::string &directory) {
  if (directory.find_first_of("\r\n") != std::string::npos)
    return platform::Text{GLYPHNICK_TEXT("settings", "Line break in folder name, cannot store")};
  for (char c : directory)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
      return platform::Text{GLYPHNICK_TEXT("settings", "Control character in folder name, cannot store")};
  return std::nullopt;
}

std::optional<platform::Text> writeGameDirectory(const std::string &directory) {
  if (const auto refusal = storageRefusal(directory))
    throw platform::AppError(*refusal);
  // Options' Ok runs on the window's thread: a copy holding the lock longer is reported, not waited on.
  const platform::SettingsLock lock(kSettingsFile, platform::kWindowLockWait);
  const auto bytes = readOwnSettings(kSettingsFile);
  // Ours holds the folder stored and nothing else: never a file put there by mistake or malice,
  // such as a link to the system's password list or to a playlist of full paths.
  if (!bytes || !isOwnGameFolderFile(*bytes) || !isOwnFileEntry(kSettingsFile))
    return notOursNote(kSettingsFile);
  platform::replaceWholeFile(kSettingsFile, directory + lineEndOf(*bytes));
  return std::nullopt;
}

} // namespace settings
