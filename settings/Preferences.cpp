// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferences.h"

#include "platform/AppError.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/SettingsLock.h"
#include "platform/WholeFile.h"
#include "settings/OwnSettings.h"
#include "settings/PreferenceKeys.h"
#include "settings/SettingsText.h"

#include <utility>

namespace settings {

namespace {

std::optional<std::string> keyOf(const std::string &line) {
  const auto equals = line.find('=');
  if (equals == std::string::npos || equals == 0 || isCommentLine(line))
    return std::nullopt;
  return line.substr(0, equals);
}

std::size_t bytesOf(const std::vector<std::string> &lines, const std::string &lineEnd) {
  std::size_t size = 0;
  for (const auto &line : lines)
    size += line.size() + lineEnd.size();
  return size;
}

// Drops the oldest of the recent nicks, the one thing in the file that may go; false when there
// is none left to drop. The newest is never dropped while recent nicks are being stored: a list
// written without the nick it was written for would lose it without a word.
bool dropOldestRecent(std::vector<std::string> &lines, bool keepNewest) {
  const std::string prefix = std::string(kRecentKey) + '=';
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (line->compare(0, prefix.size(), prefix) != 0 || line->size() == prefix.size())
      continue;
    const auto comma = line->find_last_of(',');
    const bool lastOne = comma == std::string::npos || comma < prefix.size();
    if (lastOne && keepNewest)
      return false;
    if (lastOne)
      lines.erase(line);
    else
      line->resize(comma);
    return true;
  }
  return false;
}

} // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {}

std::optional<std::vector<std::string>> Preferences::lines() const {
  const auto bytes = readOwnSettings(path_);
  if (!bytes || !isOwnPreferencesFile(*bytes))
    return std::nullopt;
  return settingsLines(*bytes);
}

std::string storedValue(const std::vector<std::string> &lines, const std::string &key, const std::string &fallback) {
  std::string found = fallback;
  for (const auto &line : lines)
    if (keyOf(line) == key)
      found = line.substr(key.size() + 1);
  return found;
}

std::string Preferences::value(const std::string &key, const std::string &fallback) const {
  const auto all = lines();
  return all ? storedValue(*all, key, fallback) : fallback;
}

std::optional<std::string> Preferences::setValue(const std::string &key, const std::string &value) {
  return updateValue(key, value, [&](const std::string &) { return value; });
}

std::optional<std::string> Preferences::updateValue(const std::string &key, const std::string &fallback,
                                                    const std::function<std::string(const std::string &)> &update,
                                                    std::chrono::milliseconds lockWait) {
  // Another copy of Glyphnick changing a choice at the same moment keeps its change.
  const platform::SettingsLock lock(path_, lockWait);
  found_.reset();
  const auto bytes = readOwnSettings(path_);
  if (!bytes || !isOwnPreferencesFile(*bytes) || !isOwnFileEntry(path_))
    return notOursNote(path_);
  const auto all = settingsLines(*bytes);
  const std::string value = update(storedValue(all, key, fallback));
  std::vector<std::string> kept;
  bool written = false;
  for (const auto &line : all) {
    if (keyOf(line) != key)
      kept.push_back(line);
    else if (!std::exchange(written, true))
      kept.push_back(key + '=' + value);
  }
  if (!written)
    kept.push_back(key + '=' + value);
  // Another program's line ends stay as they are.
  const std::string lineEnd = lineEndOf(*bytes);
  // A file past the limit would not be read at the next start, and every choice would be lost.
  while (bytesOf(kept, lineEnd) > kLargestSettingsFile)
    if (!dropOldestRecent(kept, key == kRecentKey))
      throw platform::AppError(platform::Text{GLYPHNICK_TEXT("settings", "%1 would grow past 64 KB: not written"),
                                              {platform::lastPart(path_)}},
                               path_);
  std::string content;
  for (const auto &line : kept)
    content += line + lineEnd;
  if (content != *bytes)
    platform::replaceWholeFile(path_, content);
  found_ = std::move(kept);
  return std::nullopt;
}

} // namespace settings
