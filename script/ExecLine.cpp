// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ExecLine.h"

#include "engine/ConsoleText.h"
#include "platform/Paths.h"
#include "script/Autoexec.h"

namespace script {

// Each line is parsed alone, so an `exec` split over two lines or joined to other commands by `;`
// is never matched.
std::optional<ExecLine> lastOtherNameScriptLine(std::string_view autoexec, const std::string &fileName,
                                                engine::Family family,
                                                const std::function<bool(const std::string &script)> &isOurs) {
  std::optional<ExecLine> found;
  for (std::size_t begin = 0; begin < autoexec.size();) {
    const std::size_t newline = autoexec.find('\n', begin);
    // `next` starts after the '\n', while `end` stops before it and before any CR. For "exec
    // a.cfg\r\nx", the first line is [0,10) and the next starts at 12.
    const std::size_t next = newline == std::string_view::npos ? autoexec.size() : newline + 1;
    std::size_t end = newline == std::string_view::npos ? autoexec.size() : newline;
    if (end > begin && autoexec[end - 1] == '\r')
      --end;
    const auto commands = engine::consoleCommands(family, autoexec.substr(begin, end - begin));
    // Only a line that is exactly one command with two arguments counts, and the `exec` word
    // matches in any letter case.
    if (commands.size() == 1 && commands.front().args.size() == 2 &&
        platform::equalsIgnoringCase(commands.front().args[0], "exec")) {
      const std::string &script = commands.front().args[1];
      // `found` is overwritten on each match, so the last qualifying line wins.
      if (script != fileName && isOurs(script))
        found = ExecLine{begin, end, script};
    }
    begin = next;
  }
  return found;
}

// Bytes before `begin` and from `end` on are copied unchanged, so the old line's CR LF or LF
// survives after the new command.
std::string withExecLineReplaced(std::string_view autoexec, const ExecLine &line, const std::string &fileName,
                                 engine::Family family) {
  std::string text(autoexec.substr(0, line.begin));
  text += execCommand(fileName, family);
  text += autoexec.substr(line.end);
  return text;
}

} // namespace script
