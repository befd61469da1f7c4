/*
 * Builds and recognises the one-line name script: `name "`, the nick's bytes, a closing quote and
 * CR LF, kept in the id1 folder below the game directory. isNameScript accepts only text of the
 * shape nameScriptLine writes, with at most kCapacity bytes between the quotes and no line end
 * there.
 */
#include "export/NameScript.h"

#include <string_view>

namespace exporting {

namespace {
// Every system Glyphnick builds for takes a forward slash between folders.
constexpr char kSeparator = '/';
constexpr std::string_view kPrefix = "name \"";
constexpr std::string_view kSuffix = "\"\r\n";
} // namespace

std::string nameScriptLine(const preview::NickString &nick) {
  return std::string(kPrefix) + nick.bytes() + std::string(kSuffix);
}

bool isNameScript(const std::string &content) {
  const std::string_view text(content);
  if (text.size() < kPrefix.size() + kSuffix.size() || text.substr(0, kPrefix.size()) != kPrefix ||
      text.substr(text.size() - kSuffix.size()) != kSuffix)
    return false;
  // For "name \"abc\"\r\n" (12 bytes) this is "abc", once the 6 bytes of prefix and 3 of suffix
  // are cut.
  const std::string_view name = text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size());
  return name.size() <= preview::NickString::kCapacity && name.find_first_of("\r\n") == std::string_view::npos;
}

bool hasDoubleQuote(const preview::NickString &nick) { return nick.bytes().find('"') != std::string::npos; }

std::string nameScriptPath(const std::string &gameDirectory, const std::string &fileName) {
  return gameDirectory + kSeparator + "id1" + kSeparator + fileName;
}

} // namespace exporting
