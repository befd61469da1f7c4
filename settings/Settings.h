// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileKind.h"
#include "platform/SettingsLock.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace settings {

// Glyphnick's settings as the program holds them: the lines of glyphnick.ini and the line of
// tilk.set, both in the current folder. They are read at the first use and again when told the
// files may have changed (reload, refresh), never at each use. A change is written at once, whole, under the lock
// that other running copies take too: the file is read again under it, so that their changes to
// other keys stay. Every change, ours or one read back from the disk, tells each observer once.
class Settings {
public:
  using Observer = std::function<void()>;

  // Reads both files again; the observers hear of it only when what is held changed.
  void reload();
  // Reads again only a file that changed since it was read or written here, as another copy of
  // Glyphnick or an editor changes it; the observers hear of it as after reload().
  void refresh();

  // The stored value of `key`, or `fallback` where there is none or the file is not ours.
  std::string value(const std::string &key, const std::string &fallback) const;
  // As Preferences::setValue and updateValue, and the held lines follow what was written.
  std::optional<std::string> setValue(const std::string &key, const std::string &value);
  std::optional<std::string> updateValue(const std::string &key, const std::string &fallback,
                                         const std::function<std::string(const std::string &)> &update,
                                         std::chrono::milliseconds lockWait = platform::kWindowLockWait);

  // The game folder stored in tilk.set; throws what reading the file threw when it was read.
  std::string storedGameDirectory() const;
  // As writeGameDirectory; the held line follows.
  std::optional<platform::Text> storeGameDirectory(const std::string &directory);

  // Calls `observer` after each change; the number given back ends that with forget().
  int observe(Observer observer);
  void forget(int id);

  // While one lives, the observers wait: the changes made meanwhile are told once, at its end.
  class Changes {
  public:
    explicit Changes(Settings &settings) : settings_(settings) { ++settings_.deferred_; }
    ~Changes();
    Changes(const Changes &) = delete;
    Changes &operator=(const Changes &) = delete;

  private:
    Settings &settings_;
  };

private:
  void loadOnce() const;
  void readPreferencesFile() const;
  void readGameFolderFile() const;
  void notify();

  mutable bool loaded_ = false;
  // glyphnick.ini's lines; none while the file is not read as ours.
  mutable std::optional<std::vector<std::string>> preferences_;
  // tilk.set's line, or what reading it threw.
  mutable std::string gameDirectory_;
  mutable std::exception_ptr gameDirectoryFailure_;
  // Each file as it was when last read or written here.
  mutable platform::FileStamp preferencesStamp_;
  mutable platform::FileStamp gameDirectoryStamp_;
  std::map<int, Observer> observers_;
  int nextId_ = 0;
  int deferred_ = 0;
  bool untold_ = false;
};

// The settings of this run of the program: one object, shared by every window.
Settings &current();

} // namespace settings
