#include "script/NameScript.h"

#include "engine/NameRules.h"

#include <algorithm>
#include <string_view>

namespace script {

namespace {
// Every system Glyphnick builds for takes a forward slash between folders.
constexpr char kSeparator = '/';
constexpr std::string_view kPrefix = "name \"";
constexpr std::string_view kSuffix = "\"\r\n";
} // namespace

std::string nameScriptLine(const nick::NickString &nick, engine::Family family) {
  return std::string(kPrefix) + engine::quotedName(family, nick.bytes()) + std::string(kSuffix);
}

std::size_t nameScriptProbeSize() {
  std::size_t longest = 0;
  for (engine::Family family : engine::kFamilies)
    for (const engine::Escape &escape : engine::rulesFor(family).escapes)
      longest = std::max(longest, escape.written.size());
  return kPrefix.size() + kSuffix.size() + std::max<std::size_t>(longest, 1) * nick::NickString::kCapacity + 1;
}

bool isNameScript(const std::string &content) {
  const std::string_view text(content);
  if (text.size() < kPrefix.size() + kSuffix.size() || text.substr(0, kPrefix.size()) != kPrefix ||
      text.substr(text.size() - kSuffix.size()) != kSuffix)
    return false;
  const std::string_view name = text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size());
  if (name.find_first_of("\r\n\"") != std::string_view::npos)
    return false;
  for (engine::Family family : engine::kFamilies) {
    const auto nick = engine::nickOfQuoted(family, name);
    if (nick && nick->size() <= static_cast<std::size_t>(nick::NickString::kCapacity))
      return true;
  }
  return false;
}

std::optional<std::string> saveRefusal(const nick::NickString &nick, engine::Family family) {
  return engine::refusal(family, nick.bytes());
}

std::string nameScriptPath(const std::string &gameDirectory, const std::string &fileName) {
  return gameDirectory + kSeparator + "id1" + kSeparator + fileName;
}

} // namespace script
