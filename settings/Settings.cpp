// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "settings/OwnSettings.h"
#include "settings/Preferences.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"

#include <utility>

namespace settings {

// Each stamp is taken before the read: a change while it reads is read again at the next refresh.
void Settings::readPreferencesFile() const {
  preferencesStamp_ = platform::fileStamp(kPreferencesFile);
  const auto bytes = readOwnSettings(kPreferencesFile);
  // A file not read as ours leaves no lines held, and value() then gives every fallback.
  if (!bytes || !isOwnPreferencesFile(*bytes))
    preferences_.reset();
  else
    preferences_ = settingsLines(*bytes);
}

// A failure to read is kept rather than thrown, so loading never stops; storedGameDirectory throws
// it again at each call.
void Settings::readGameFolderFile() const {
  gameDirectoryStamp_ = platform::fileStamp(kSettingsFile);
  gameDirectory_.clear();
  gameDirectoryFailure_ = nullptr;
  try {
    gameDirectory_ = readGameDirectory();
  } catch (...) {
    gameDirectoryFailure_ = std::current_exception();
  }
}

void Settings::loadOnce() const {
  if (loaded_)
    return;
  readPreferencesFile();
  readGameFolderFile();
  loaded_ = true;
}

void Settings::reload() {
  loaded_ = false;
  refresh();
}

// The held values are copied first so that, after reading, a change can be told. The failure is
// compared only by its presence, so one error replaced by another is not told.
void Settings::refresh() {
  const bool wasLoaded = loaded_;
  const auto preferences = preferences_;
  const std::string gameDirectory = gameDirectory_;
  const bool failed = gameDirectoryFailure_ != nullptr;
  if (!loaded_) {
    loadOnce();
  } else {
    if (platform::fileStamp(kPreferencesFile) != preferencesStamp_)
      readPreferencesFile();
    if (platform::fileStamp(kSettingsFile) != gameDirectoryStamp_)
      readGameFolderFile();
  }
  if (!wasLoaded || preferences != preferences_ || gameDirectory != gameDirectory_ ||
      failed != (gameDirectoryFailure_ != nullptr))
    notify();
}

std::string Settings::value(const std::string &key, const std::string &fallback) const {
  loadOnce();
  return preferences_ ? storedValue(*preferences_, key, fallback) : fallback;
}

std::optional<std::string> Settings::setValue(const std::string &key, const std::string &value) {
  return updateValue(key, value, [&](const std::string &) { return value; });
}

std::optional<std::string> Settings::updateValue(const std::string &key, const std::string &fallback,
                                                 const std::function<std::string(const std::string &)> &update,
                                                 std::chrono::milliseconds lockWait) {
  loadOnce();
  Preferences file;
  auto note = file.updateValue(key, fallback, update, lockWait);
  // The stamp is taken after our own write, so the next refresh does not read that write back.
  preferencesStamp_ = platform::fileStamp(kPreferencesFile);
  // When the file was not ours, linesFound is empty and the held lines are dropped as well.
  if (file.linesFound() != preferences_) {
    preferences_ = file.linesFound();
    notify();
  }
  return note;
}

std::string Settings::storedGameDirectory() const {
  loadOnce();
  if (gameDirectoryFailure_)
    std::rethrow_exception(gameDirectoryFailure_);
  return gameDirectory_;
}

std::optional<platform::Text> Settings::storeGameDirectory(const std::string &directory) {
  loadOnce();
  auto note = writeGameDirectory(directory);
  gameDirectoryStamp_ = platform::fileStamp(kSettingsFile);
  // A note means nothing was written, so the held line stays as it was.
  if (!note && (gameDirectoryFailure_ || gameDirectory_ != directory)) {
    gameDirectory_ = directory;
    gameDirectoryFailure_ = nullptr;
    notify();
  }
  return note;
}

int Settings::observe(Observer observer) {
  observers_.emplace(nextId_, std::move(observer));
  // Ids start at 0 and only grow, so a forgotten id is never handed out again.
  return nextId_++;
}

void Settings::forget(int id) { observers_.erase(id); }

void Settings::notify() {
  // While any Changes lives, the news is kept in untold_ and told once, by the last Changes to
  // end.
  if (deferred_ > 0) {
    untold_ = true;
    return;
  }
  // An observer may forget itself, or another, while being told.
  const auto observers = observers_;
  for (const auto &[id, observer] : observers)
    if (observers_.count(id))
      observer();
}

Settings::Changes::~Changes() {
  // Nested Changes each count: only the outermost one, bringing deferred_ to 0, tells, and only
  // when something changed meanwhile.
  if (--settings_.deferred_ == 0 && std::exchange(settings_.untold_, false))
    settings_.notify();
}

Settings &current() {
  static Settings settings;
  return settings;
}

} // namespace settings
