#pragma once

#include <map>
#include <string>

namespace settings {

// Choices Glyphnick adds beyond the game folder live here, beside tilk.set, which stays one line.
inline constexpr char kPreferencesFile[] = "glyphnick.ini";

// Plain `key=value` lines. A missing, unreadable or garbled file never stops the program: what
// cannot be read gives the caller's default.
class Preferences {
public:
  explicit Preferences(std::string path = kPreferencesFile);

  std::string value(const std::string &key, const std::string &fallback) const;
  // Stores one choice and rewrites the file; a failure throws and leaves the old file whole.
  void setValue(const std::string &key, const std::string &value);

private:
  std::map<std::string, std::string> read() const;

  std::string path_;
};

} // namespace settings
