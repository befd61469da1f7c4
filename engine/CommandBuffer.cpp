// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CommandBuffer.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// DarkPlaces' ISWHITESPACE: the end of the text counts as a blank too.
bool isDarkPlacesBlank(char c) { return c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Quakespasm's Cbuf_Execute: a command ends at a line end, or at `;` after an even number of
// quotes. Comments mean nothing here: the tokenizer skips them later, within the command.
void netQuakeCommands(std::string_view text, const std::function<void(std::string_view)> &visit) {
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
    visit(text.substr(0, i));
    text.remove_prefix(std::min(i + 1, text.size()));
  }
}

// DarkPlaces' Cbuf_Execute (the 2018 engine Debian ships): quotes hold \" and \\; a `//` that
// starts the command or follows a blank, outside quotes, cuts the rest of the line away, `;`
// included; CR ends a command as LF does, even inside quotes.
void darkPlacesCommands(std::string_view text, const std::function<void(std::string_view)> &visit) {
  // The longest command the engine copies out (MAX_INPUTLINE); a longer one runs as empty.
  constexpr std::size_t kMaxLine = 16384;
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
    visit(i >= kMaxLine ? std::string_view() : text.substr(0, std::min(i, comment)));
    text.remove_prefix(std::min(i + 1, text.size()));
  }
}

// ezQuake's Cbuf_ExecuteEx: a `//` outside quotes, even inside a word, stops `;` from ending the
// command, which then runs to the line end; CR is dropped; a command keeps its first 1023 bytes.
void ezQuakeCommands(std::string_view text, const std::function<void(std::string_view)> &visit) {
  constexpr std::size_t kMaxLine = 1023;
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
    const std::string_view kept = text.substr(0, std::min(i, kMaxLine));
    if (kept.find('\r') == std::string_view::npos) {
      visit(kept);
    } else {
      std::string command(kept);
      command.erase(std::remove(command.begin(), command.end(), '\r'), command.end());
      visit(command);
    }
    text.remove_prefix(std::min(i + 1, text.size()));
  }
}

} // namespace

void forEachBufferedCommand(Family family, std::string_view script,
                            const std::function<void(std::string_view)> &visit) {
  script = script.substr(0, script.find('\0'));
  switch (family) {
  case Family::QuakeWorld:
    // FTE passes over a UTF-8 byte order mark at the start of a config.
    if (script.substr(0, 3) == "\xEF\xBB\xBF")
      script.remove_prefix(3);
    ezQuakeCommands(script, visit);
    return;
  case Family::DarkPlaces:
    darkPlacesCommands(script, visit);
    return;
  case Family::NetQuake:
    break;
  }
  netQuakeCommands(script, visit);
}

} // namespace engine
