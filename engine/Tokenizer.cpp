// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Tokenizer.h"

#include <cstdint>
#include <optional>

namespace engine {

namespace {

// The longest token the engines keep (com_token holds 1024 bytes with its NUL).
constexpr std::size_t kMaxToken = 1023;

bool startsComment(std::string_view text, std::size_t i) {
  return i + 1 < text.size() && text[i] == '/' && text[i + 1] == '/';
}

// Quakespasm reads the command through a signed char: every byte above 127 is below ' ' there,
// so outside quotes it is a blank.
bool isNetQuakeBlank(char c) { return static_cast<signed char>(c) <= ' '; }

bool isNetQuakeBreak(char c) { return c == '{' || c == '}' || c == '(' || c == ')' || c == '\''; }

// One token from Quakespasm's COM_ParseEx at `i`, or none at the end of the command or when a
// token overflows (COM_Parse asks for no truncation and then ends the command there).
std::optional<std::string> netQuakeToken(std::string_view text, std::size_t &i) {
  while (true) {
    while (i < text.size() && isNetQuakeBlank(text[i]))
      ++i;
    if (i >= text.size())
      return std::nullopt;
    if (startsComment(text, i)) {
      i = text.size();
      continue;
    }
    if (i + 1 < text.size() && text[i] == '/' && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
      continue;
    }
    break;
  }
  std::string token;
  if (text[i] == '"') {
    for (++i; i < text.size() && text[i] != '"'; ++i)
      token.push_back(text[i]);
    if (i < text.size())
      ++i;
  } else if (isNetQuakeBreak(text[i]) || text[i] == ':') {
    token.push_back(text[i++]);
  } else {
    do
      token.push_back(text[i++]);
    while (i < text.size() && !isNetQuakeBlank(text[i]) && !isNetQuakeBreak(text[i]));
  }
  if (token.size() > kMaxToken)
    return std::nullopt;
  return token;
}

bool isDarkPlacesBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// DarkPlaces' COM_ParseToken_Console: only space, tab and line ends are blanks; quotes hold \"
// and \\; a `//` at the start of a token ends the command.
std::optional<std::string> darkPlacesToken(std::string_view text, std::size_t &i) {
  while (true) {
    while (i < text.size() && isDarkPlacesBlank(text[i]))
      ++i;
    if (i >= text.size())
      return std::nullopt;
    if (!startsComment(text, i))
      break;
    while (i < text.size() && text[i] != '\n' && text[i] != '\r')
      ++i;
  }
  std::string token;
  if (text[i] == '"') {
    for (++i; i < text.size() && text[i] != '"'; ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
        ++i;
      if (token.size() < kMaxToken)
        token.push_back(text[i]);
    }
    if (i < text.size())
      ++i;
  } else {
    for (; i < text.size() && !isDarkPlacesBlank(text[i]); ++i)
      if (token.size() < kMaxToken)
        token.push_back(text[i]);
  }
  return token;
}

bool isEzQuakeBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// ezQuake's COM_ParseEx: blanks as DarkPlaces, no escapes in quotes, a `//` at the start of a
// token ends the command; an overlong quoted token ends it too, an overlong word is cut.
std::optional<std::string> ezQuakeToken(std::string_view text, std::size_t &i) {
  while (i < text.size() && isEzQuakeBlank(text[i]))
    ++i;
  if (i >= text.size() || startsComment(text, i))
    return std::nullopt;
  std::string token;
  if (text[i] == '"') {
    for (++i; i < text.size() && text[i] != '"'; ++i) {
      token.push_back(text[i]);
      if (token.size() >= kMaxToken)
        return std::nullopt;
    }
    if (i < text.size())
      ++i;
  } else {
    while (i < text.size() && !isEzQuakeBlank(text[i]) && token.size() < kMaxToken)
      token.push_back(text[i++]);
  }
  return token;
}

} // namespace

ConsoleCommand tokenizeCommand(Family family, std::string_view text) {
  ConsoleCommand command;
  std::size_t i = 0;
  while (true) {
    // Cmd_TokenizeString passes over the blanks itself before each token, so that the rest
    // handed to `name` starts at its first argument.
    if (family == Family::NetQuake)
      while (i < text.size() && isNetQuakeBlank(text[i]))
        ++i;
    else
      while (i < text.size() &&
             (text[i] == ' ' || text[i] == '\t' || (family == Family::QuakeWorld && text[i] == '\r')))
        ++i;
    if (i >= text.size() || (family == Family::DarkPlaces && (text[i] == '\r' || text[i] == '\n')))
      break;
    if (command.args.size() == 1)
      command.rest = std::string(text.substr(i));
    std::optional<std::string> token;
    switch (family) {
    case Family::QuakeWorld:
      token = ezQuakeToken(text, i);
      break;
    case Family::DarkPlaces:
      token = darkPlacesToken(text, i);
      break;
    case Family::NetQuake:
      token = netQuakeToken(text, i);
      break;
    }
    if (!token)
      break;
    command.args.push_back(std::move(*token));
  }
  return command;
}

} // namespace engine
