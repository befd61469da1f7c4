#include "engine/ConsoleText.h"

#include "engine/NameRules.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool isCommentStart(std::string_view text, std::size_t i) {
  return text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/';
}

// The command lines of the text: split at line ends and at `;` outside quotes, comments cut.
std::vector<std::string> commandLines(const NameRules &rules, std::string_view text) {
  std::vector<std::string> lines(1);
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || (c == '\r' && rules.crEndsCommand)) {
      quoted = false;
      lines.emplace_back();
      continue;
    }
    if (c == '\r' && rules.crDropped)
      continue;
    if (quoted && rules.backslashEscapes && c == '\\' && i + 1 < text.size() &&
        (text[i + 1] == '"' || text[i + 1] == '\\')) {
      lines.back() += text.substr(i, 2);
      ++i;
      continue;
    }
    if (c == '"')
      quoted = !quoted;
    if (!quoted && c == ';') {
      lines.emplace_back();
      continue;
    }
    if (!quoted && isCommentStart(text, i)) {
      while (i + 1 < text.size() && text[i + 1] != '\n' && !(text[i + 1] == '\r' && rules.crEndsCommand))
        ++i;
      continue;
    }
    lines.back().push_back(c);
  }
  return lines;
}

// NetQuake reads bytes through a signed char: outside quotes a high byte is a blank.
bool isBlank(const NameRules &rules, char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte <= ' ' || (rules.family == Family::NetQuake && byte >= 128);
}

// NetQuake's tokenizer makes a token of each of these on its own.
bool isSingleCharToken(const NameRules &rules, char c) {
  return rules.family == Family::NetQuake && std::string_view("{})(':").find(c) != std::string_view::npos;
}

// DarkPlaces reads $$ as $ anywhere in the command, before it splits it into arguments.
std::string expandDollars(const NameRules &rules, std::string_view line) {
  if (!rules.dollarEscapes)
    return std::string(line);
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    out.push_back(line[i]);
    if (line[i] == '$' && i + 1 < line.size() && line[i + 1] == '$')
      ++i;
  }
  return out;
}

ConsoleCommand tokenize(const NameRules &rules, std::string_view line) {
  ConsoleCommand command;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && isBlank(rules, line[i]))
      ++i;
    if (i >= line.size())
      break;
    if (command.args.size() == 1) {
      std::string_view rest = line.substr(i);
      while (!rest.empty() && static_cast<std::uint8_t>(rest.back()) <= ' ')
        rest.remove_suffix(1);
      command.rest = std::string(rest);
    }
    std::string token;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (rules.backslashEscapes && line[i] == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '"' || line[i + 1] == '\\'))
          ++i;
        token.push_back(line[i]);
      }
      ++i;
    } else if (isSingleCharToken(rules, line[i])) {
      token.push_back(line[i++]);
    } else {
      while (i < line.size() && !isBlank(rules, line[i]) && !isSingleCharToken(rules, line[i]))
        token.push_back(line[i++]);
    }
    command.args.push_back(std::move(token));
  }
  return command;
}

bool sameWord(std::string_view a, std::string_view b) { return platform::equalsIgnoringCase(a, b); }

// The text a command gives the name, if it sets one.
std::optional<std::string> nameArgumentOf(const ConsoleCommand &command) {
  const auto &args = command.args;
  if (args.empty())
    return std::nullopt;
  const std::string &verb = args[0];
  if (sameWord(verb, "name") && args.size() >= 2)
    return args.size() == 2 ? args[1] : command.rest;
  if (sameWord(verb, "_cl_name") && args.size() >= 2)
    return args[1];
  if ((sameWord(verb, "setinfo") || sameWord(verb, "set") || sameWord(verb, "seta")) && args.size() >= 3 &&
      (sameWord(args[1], "name") || (!sameWord(verb, "setinfo") && sameWord(args[1], "_cl_name"))))
    return args[2];
  return std::nullopt;
}

} // namespace

std::vector<ConsoleCommand> consoleCommands(Family family, std::string_view text) {
  const NameRules &rules = rulesFor(family);
  text = text.substr(0, text.find('\0'));
  // FTE skips a UTF-8 byte order mark at the start of a config.
  if (family == Family::QuakeWorld && text.substr(0, 3) == "\xEF\xBB\xBF")
    text.remove_prefix(3);
  std::vector<ConsoleCommand> commands;
  for (const std::string &line : commandLines(rules, text)) {
    ConsoleCommand command = tokenize(rules, expandDollars(rules, line));
    if (!command.args.empty())
      commands.push_back(std::move(command));
  }
  return commands;
}

std::optional<std::string> lastNameArgument(Family family, std::string_view text) {
  std::optional<std::string> found;
  for (const ConsoleCommand &command : consoleCommands(family, text))
    if (auto argument = nameArgumentOf(command))
      found = std::move(argument);
  return found;
}

} // namespace engine
