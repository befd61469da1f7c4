// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefind/SteamLibraries.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"

#include <cctype>
#include <climits>
#include <optional>

namespace gamefind {

namespace {

// A token of the text format: a quoted string, or one of the braces.
struct Token {
  std::string text;
  bool quoted;
};

class Tokens {
public:
  explicit Tokens(std::string_view text) : text_(text) {}

  std::optional<Token> next() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"')
        return quoted();
      if (c == '{' || c == '}') {
        ++at_;
        return Token{std::string(1, c), false};
      }
      if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
        const auto end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end;
        continue;
      }
      ++at_;
    }
    return std::nullopt;
  }

private:
  Token quoted() {
    std::string value;
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
      if (text_[at_] == '\\' && at_ + 1 < text_.size())
        ++at_;
      if (value.size() <= PATH_MAX)
        value += text_[at_];
    }
    ++at_;
    return Token{value, true};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

bool isNumber(const std::string &text) {
  if (text.empty())
    return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  return true;
}

// Library folders are absolute; a number's value that is not (the app list's sizes) is no folder.
bool isAbsolute(const std::string &text) {
  const bool drive = text.size() > 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
                     (text[2] == '\\' || text[2] == '/');
  return (!text.empty() && text.front() == '/') || drive;
}

} // namespace

std::vector<std::string> steamLibraryPaths(std::string_view vdf) {
  std::vector<std::string> paths;
  Tokens tokens(vdf);
  std::optional<Token> key = tokens.next();
  while (key && paths.size() < kMostLibraries) {
    std::optional<Token> value = tokens.next();
    if (!value)
      break;
    const bool pair = key->quoted && value->quoted;
    if (pair && (key->text == "path" || isNumber(key->text)) && isAbsolute(value->text) &&
        value->text.size() < PATH_MAX)
      paths.push_back(value->text);
    // A key whose value is a text is done; otherwise the value (a brace) may precede the next key.
    key = pair ? tokens.next() : value;
  }
  return paths;
}

std::vector<std::string> readSteamLibraries(const std::string &path) {
  // Only a plain file: a link, pipe or device is no library list of Steam's. Its size is bounded
  // by the read.
  if (platform::entryKind(path) != platform::FileKind::File)
    return {};
  try {
    auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    // Room for the size the file has now, and one byte to tell one that grew past the limit.
    if (file.size() > kMostLibraryFileBytes)
      return {};
    std::string text(static_cast<std::size_t>(file.size()) + 1, '\0');
    text.resize(file.readSome(text.data(), text.size()));
    if (text.size() > kMostLibraryFileBytes)
      return {};
    return steamLibraryPaths(text);
  } catch (const platform::AppError &) {
    return {};
  }
}

} // namespace gamefind
