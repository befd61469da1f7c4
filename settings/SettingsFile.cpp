// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/SettingsLock.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "settings/SettingsText.h"

#include <climits>

namespace settings {

std::string readGameDirectory() { return platform::readFirstLine(kSettingsFile, PATH_MAX); }

bool isStorableDirectory(const std::string &directory) { return directory.find_first_of("\r\n") == std::string::npos; }

std::optional<std::string> writeGameDirectory(const std::string &directory) {
  if (!isStorableDirectory(directory))
    throw platform::AppError("Line break in folder name, cannot store");
  const platform::SettingsLock lock(kSettingsFile);
  const auto bytes = readOwnSettings(kSettingsFile);
  // Ours starts with the folder stored, a full path, or with an empty line: never a file put there by
  // mistake or malice, such as a link to the system's password list.
  if (!bytes || !(bytes->empty() || bytes->front() == '\r' || bytes->front() == '\n' ||
                  platform::isAbsolutePath(bytes->substr(0, bytes->find_first_of("\r\n")))))
    return notOursNote(kSettingsFile);
  // The first line is the folder; whatever follows is kept for whoever wrote it.
  auto lines = settingsLines(*bytes);
  if (lines.empty() || bytes->find_first_of("\r\n") == 0)
    lines.insert(lines.begin(), directory);
  else
    lines.front() = directory;
  std::string content;
  for (const auto &line : lines)
    content += line + "\r\n";
  platform::replaceWholeFile(kSettingsFile, content);
  return std::nullopt;
}

} // namespace settings
