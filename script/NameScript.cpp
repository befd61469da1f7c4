// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/NameScript.h"

#include "engine/NameRules.h"
#include "gamefind/CaseFolder.h"
#include "platform/Paths.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace script {

namespace {
constexpr std::string_view kPrefix = "name \"";
// The name line ends with the closing quote and CR LF; lookLines uses the same CR LF.
constexpr std::string_view kSuffix = "\"\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTeamPrefix = "team \"";

// Accepts one or two decimal digits with no leading zero, up to kLastColour. "7" passes and "07"
// fails; "13" passes only when kLastColour is at least 13.
bool isColour(std::string_view text) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  return (text.size() == 1 || text[0] != '0') && std::stoi(std::string(text)) <= settings::PlayerLook::kLastColour;
}

// substr clamps to the text's length, so text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// One look line, as lookLines writes it for some family.
bool isLookLine(std::string_view line) {
  // `topcolor ` or `bottomcolor ` must be followed by one colour and nothing else.
  for (std::string_view command : {"topcolor ", "bottomcolor "})
    if (startsWith(line, command))
      return isColour(line.substr(command.size()));
  // 6 is the length of "color ". The rest must be two colours split by a single blank, as in "4
  // 12".
  if (startsWith(line, "color ")) {
    const std::string_view colours = line.substr(6);
    const auto blank = colours.find(' ');
    return blank != std::string_view::npos && isColour(colours.substr(0, blank)) && isColour(colours.substr(blank + 1));
  }
  // The team must sit between quotes, hold no bare quote, and unescape under QuakeWorld's rules to
  // no more than kTeamLength bytes.
  if (startsWith(line, kTeamPrefix) && line.size() > kTeamPrefix.size() && line.back() == '"') {
    const std::string_view team = line.substr(kTeamPrefix.size(), line.size() - kTeamPrefix.size() - 1);
    const auto bytes = engine::nickOfQuoted(engine::Family::QuakeWorld, team);
    return team.find('"') == std::string_view::npos && bytes && bytes->size() <= settings::PlayerLook::kTeamLength;
  }
  return false;
}

// The longest look lines: QuakeWorld's three, with a team of escaped bytes.
constexpr std::size_t kLongestLookLines = sizeof("topcolor 13\r\n") + sizeof("bottomcolor 13\r\n") +
                                          sizeof("team \"\"\r\n") + 2 * settings::PlayerLook::kTeamLength;
} // namespace

std::string nameScriptLine(const nick::NickString &nick, engine::Family family) {
  return std::string(kPrefix) + engine::quotedName(family, nick.bytes()) + std::string(kSuffix);
}

// The escaped nick is bounded by the longest escape any family writes (at least 1 byte per nick
// byte) times the nick capacity. The extra 1 makes a file one byte longer than any script read as
// longer.
std::size_t nameScriptProbeSize() {
  std::size_t longest = 0;
  for (engine::Family family : engine::kFamilies)
    for (const engine::Escape &escape : engine::rulesFor(family).escapes)
      longest = std::max(longest, escape.written.size());
  return kPrefix.size() + kSuffix.size() + std::max<std::size_t>(longest, 1) * nick::NickString::kCapacity +
         kLongestLookLines + 1;
}

std::string lookLines(const settings::PlayerLook &look, engine::Family family) {
  const std::string top = std::to_string(look.top);
  const std::string bottom = std::to_string(look.bottom);
  // Families other than QuakeWorld get a single line: top 4 and bottom 12 give "color 4 12\r\n".
  if (family != engine::Family::QuakeWorld)
    return "color " + top + " " + bottom + std::string(kLineEnd);
  std::string lines = "topcolor " + top + std::string(kLineEnd) + "bottomcolor " + bottom + std::string(kLineEnd);
  // QuakeWorld writes a team line only when a team is set, so an empty team adds nothing.
  if (!look.team.empty())
    lines += std::string(kTeamPrefix) + engine::quotedName(family, look.team) + "\"" + std::string(kLineEnd);
  return lines;
}

std::optional<platform::Text> teamRefusal(const std::string &team, engine::Family family) {
  // Only QuakeWorld writes a team line, so other families never refuse one.
  if (family != engine::Family::QuakeWorld)
    return std::nullopt;
  return engine::refusal(family, team, engine::Refused::Team);
}

bool isNameScript(const std::string &content) {
  std::string_view text(content);
  // Blanks after the line are what an interrupted rewrite in place may leave: still ours.
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  // The look lines, if any, follow the name line; each must be one Glyphnick writes.
  const auto firstEnd = text.find(kLineEnd);
  // Look lines are checked only when something follows the first CR LF. A file holding just the
  // name line skips this block.
  if (firstEnd != std::string_view::npos && firstEnd + kLineEnd.size() < text.size()) {
    std::string_view rest = text.substr(firstEnd + kLineEnd.size());
    // The rest must end in CR LF, so a last look line without a line end fails.
    if (rest.size() < kLineEnd.size() || rest.substr(rest.size() - kLineEnd.size()) != kLineEnd)
      return false;
    for (int lines = 0; !rest.empty(); ++lines) {
      const auto end = rest.find(kLineEnd);
      // A fourth look line fails, matching the most lookLines writes: topcolor, bottomcolor and
      // team.
      if (lines == 3 || !isLookLine(rest.substr(0, end)))
        return false;
      rest.remove_prefix(end + kLineEnd.size());
    }
    // Only the name line is kept for the checks below.
    text = text.substr(0, firstEnd + kLineEnd.size());
  }
  if (text.size() < kPrefix.size() + kSuffix.size() || text.substr(0, kPrefix.size()) != kPrefix ||
      text.substr(text.size() - kSuffix.size()) != kSuffix)
    return false;
  const std::string_view name = text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size());
  // A quote or line break inside the quotes marks the file as someone else's.
  if (name.find_first_of("\r\n\"") != std::string_view::npos)
    return false;
  // The name may be escaped for any family; the file counts if any family's reading gives a nick
  // within capacity.
  for (engine::Family family : engine::kFamilies) {
    const auto nick = engine::nickOfQuoted(family, name);
    if (nick && nick->size() <= static_cast<std::size_t>(nick::NickString::kCapacity))
      return true;
  }
  return false;
}

std::optional<platform::Text> saveRefusal(const nick::NickString &nick, engine::Family family, bool namingFamily) {
  // `namingFamily` chooses the refusal kind whose sentence names the family.
  return engine::refusal(family, nick.bytes(), namingFamily ? engine::Refused::NickWithFamily : engine::Refused::Nick);
}

std::string nameScriptPath(const std::string &gameDirectory, const std::string &fileName) {
  // A Steam copy spells it ID1, and only that folder is there to write into.
  const auto id1 = gamefind::entryIgnoringCase(gameDirectory, "id1", true);
  // The separator is the system's, so that the path shown and copied is written one way.
  const char separator = platform::separator();
  // When no id1 entry exists in any case, lower-case "id1" is used. With fileName "" the result
  // ends in a separator, which writeNameScript uses as the id1 folder prefix.
  return gameDirectory + separator + id1.value_or("id1") + separator + fileName;
}

} // namespace script
