// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Programs.h"

namespace platform {

namespace {

void appendQuoted(std::string &line, const std::string &part) {
  if (!part.empty() && part.find_first_of(" \t\n\v\"") == std::string::npos) {
    line += part;
    return;
  }
  line += '"';
  std::size_t backslashes = 0;
  for (char c : part) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows them: then each one is doubled, and the
    // quote itself escaped.
    line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  // Before the closing quote they are doubled, so that it stays a closing quote.
  line.append(2 * backslashes, '\\');
  line += '"';
}

} // namespace

std::string windowsCommandLine(const std::vector<std::string> &parts) {
  std::string line;
  for (const std::string &part : parts) {
    if (!line.empty())
      line += ' ';
    appendQuoted(line, part);
  }
  return line;
}

} // namespace platform
