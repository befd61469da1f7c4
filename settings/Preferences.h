// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsLock.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace settings {

// Choices Glyphnick adds beyond the game folder live here, beside tilk.set, which stays one line.
inline constexpr char kPreferencesFile[] = "glyphnick.ini";

// Plain `key=value` lines. A missing, unreadable or garbled file never stops the program: what
// cannot be read gives the caller's default. A file that is not such lines is not ours, and is
// never replaced.
class Preferences {
public:
  explicit Preferences(std::string path = kPreferencesFile);

  std::string value(const std::string &key, const std::string &fallback) const;
  // Stores one choice and writes the file back whole, keeping the lines it does not know, in
  // their order; a file that would come out as it is stays unwritten. A file not read as ours is left as it is and the
  // returned note says so; a failure to write throws and leaves the old file whole.
  std::optional<std::string> setValue(const std::string &key, const std::string &value);
  // As setValue, with the new value made from the stored one (the fallback where there is none)
  // while the file is locked, so that another copy's change to the same key is not lost. The
  // window's thread waits for the lock no longer than a moment: past `lockWait` it throws
  // platform::LockHeldElsewhere, and the caller may try again later. A file that would grow past
  // the size it is read at loses its oldest recent nicks, or is not written (AppError).
  std::optional<std::string> updateValue(const std::string &key, const std::string &fallback,
                                         const std::function<std::string(const std::string &)> &update,
                                         std::chrono::milliseconds lockWait = platform::kWindowLockWait);

  // The lines the file held after the last updateValue: those written, or those found when
  // nothing changed; none when the file was not ours.
  const std::optional<std::vector<std::string>> &linesFound() const { return found_; }

private:
  // Every line, when the file reads as ours.
  std::optional<std::vector<std::string>> lines() const;

  std::string path_;
  std::optional<std::vector<std::string>> found_;
};

// The value of the last line of `key` among a preferences file's lines; `fallback` where none.
std::string storedValue(const std::vector<std::string> &lines, const std::string &key, const std::string &fallback);

} // namespace settings
