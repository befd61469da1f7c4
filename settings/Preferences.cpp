#include "settings/Preferences.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/TextFile.h"

#include <sstream>

namespace settings {

namespace {
// Far more than the few choices need; a larger file is not ours and is left unread.
constexpr std::size_t kMaxSize = 64 * 1024;
} // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {}

std::map<std::string, std::string> Preferences::read() const {
  std::map<std::string, std::string> values;
  std::string content(kMaxSize + 1, '\0');
  try {
    auto file = platform::BinaryFile::openExisting(path_, platform::BinaryFile::Access::Read);
    content.resize(file.readSome(content.data(), content.size()));
  } catch (const platform::AppError &) {
    return values;
  }
  if (content.size() > kMaxSize)
    return values;
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    const auto equals = line.find('=');
    if (equals != std::string::npos && equals > 0)
      values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

std::string Preferences::value(const std::string &key, const std::string &fallback) const {
  const auto values = read();
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

void Preferences::setValue(const std::string &key, const std::string &value) {
  auto values = read();
  values[key] = value;
  std::string content;
  for (const auto &[k, v] : values)
    content += k + '=' + v + "\r\n";
  platform::writeWholeFile(path_, content);
}

} // namespace settings
