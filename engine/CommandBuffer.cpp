#include "engine/CommandBuffer.h"

#include <algorithm>

namespace engine {

namespace {

// DarkPlaces' ISWHITESPACE: the end of the text counts as a blank too.
bool isDarkPlacesBlank(char c) { return c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Quakespasm's Cbuf_Execute: a command ends at a line end, or at `;` after an even number of
// quotes. Comments mean nothing here: the tokenizer skips them later, within the command.
std::vector<std::string> netQuakeCommands(std::string_view text) {
  std::vector<std::string> commands;
  while (!text.empty()) {
    int quotes = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      if (text[i] == '"')
        ++quotes;
      if (quotes % 2 == 0 && text[i] == ';')
        break;
      if (text[i] == '\n')
        break;
    }
    commands.emplace_back(text.substr(0, i));
    text.remove_prefix(std::min(i + 1, text.size()));
  }
  return commands;
}

// DarkPlaces' Cbuf_Execute (the 2018 engine Debian ships): quotes hold \" and \\; a `//` that
// starts the command or follows a blank, outside quotes, cuts the rest of the line away, `;`
// included; CR ends a command as LF does, even inside quotes.
std::vector<std::string> darkPlacesCommands(std::string_view text) {
  // The longest command the engine copies out (MAX_INPUTLINE); a longer one runs as empty.
  constexpr std::size_t kMaxLine = 16384;
  std::vector<std::string> commands;
  while (!text.empty()) {
    bool quotes = false;
    std::size_t comment = std::string_view::npos;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      if (comment == std::string_view::npos) {
        if (text[i] == '"')
          quotes = !quotes;
        if (quotes) {
          if (i + 1 < text.size() && text[i] == '\\' && (text[i + 1] == '"' || text[i + 1] == '\\'))
            ++i;
        } else {
          if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/' && (i == 0 || isDarkPlacesBlank(text[i - 1])))
            comment = i;
          if (text[i] == ';')
            break;
        }
      }
      if (text[i] == '\r' || text[i] == '\n')
        break;
    }
    if (i >= kMaxLine)
      commands.emplace_back();
    else
      commands.emplace_back(text.substr(0, std::min(i, comment)));
    text.remove_prefix(std::min(i + 1, text.size()));
  }
  return commands;
}

// ezQuake's Cbuf_ExecuteEx: a `//` outside quotes, even inside a word, stops `;` from ending the
// command, which then runs to the line end; CR is dropped; a command keeps its first 1023 bytes.
std::vector<std::string> ezQuakeCommands(std::string_view text) {
  constexpr std::size_t kMaxLine = 1023;
  std::vector<std::string> commands;
  while (!text.empty()) {
    bool quotes = false;
    bool comment = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      if (text[i] == '\n')
        break;
      if (text[i] == '"')
        quotes = !quotes;
      if (comment || quotes)
        continue;
      if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/')
        comment = true;
      else if (text[i] == ';')
        break;
    }
    std::string command;
    for (char c : text.substr(0, std::min(i, kMaxLine)))
      if (c != '\r')
        command.push_back(c);
    commands.push_back(std::move(command));
    text.remove_prefix(std::min(i + 1, text.size()));
  }
  return commands;
}

} // namespace

std::vector<std::string> bufferedCommands(Family family, std::string_view script) {
  script = script.substr(0, script.find('\0'));
  switch (family) {
  case Family::QuakeWorld:
    // FTE passes over a UTF-8 byte order mark at the start of a config.
    if (script.substr(0, 3) == "\xEF\xBB\xBF")
      script.remove_prefix(3);
    return ezQuakeCommands(script);
  case Family::DarkPlaces:
    return darkPlacesCommands(script);
  case Family::NetQuake:
    break;
  }
  return netQuakeCommands(script);
}

} // namespace engine
