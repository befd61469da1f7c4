// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferences.h"

#include "platform/SettingsLock.h"
#include "platform/WholeFile.h"
#include "settings/SettingsText.h"

#include <utility>

namespace settings {

namespace {

std::optional<std::string> keyOf(const std::string &line) {
  const auto equals = line.find('=');
  if (equals == std::string::npos || equals == 0)
    return std::nullopt;
  return line.substr(0, equals);
}

} // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {}

std::optional<std::vector<std::string>> Preferences::lines() const {
  const auto bytes = readOwnSettings(path_);
  if (!bytes)
    return std::nullopt;
  auto lines = settingsLines(*bytes);
  for (const auto &line : lines)
    if (!keyOf(line))
      return std::nullopt;
  return lines;
}

std::string Preferences::value(const std::string &key, const std::string &fallback) const {
  std::string found = fallback;
  if (const auto all = lines())
    for (const auto &line : *all)
      if (keyOf(line) == key)
        found = line.substr(key.size() + 1);
  return found;
}

std::optional<std::string> Preferences::setValue(const std::string &key, const std::string &value) {
  return updateValue(key, value, [&](const std::string &) { return value; });
}

std::optional<std::string> Preferences::updateValue(const std::string &key, const std::string &fallback,
                                                    const std::function<std::string(const std::string &)> &update) {
  // Another copy of Glyphnick changing a choice at the same moment keeps its change.
  const platform::SettingsLock lock(path_);
  const auto all = lines();
  if (!all)
    return notOursNote(path_);
  std::string stored = fallback;
  for (const auto &line : *all)
    if (keyOf(line) == key)
      stored = line.substr(key.size() + 1);
  const std::string value = update(stored);
  std::string content;
  bool written = false;
  for (const auto &line : *all) {
    if (keyOf(line) != key)
      content += line + "\r\n";
    else if (!std::exchange(written, true))
      content += key + '=' + value + "\r\n";
  }
  if (!written)
    content += key + '=' + value + "\r\n";
  platform::replaceWholeFile(path_, content);
  return std::nullopt;
}

} // namespace settings
