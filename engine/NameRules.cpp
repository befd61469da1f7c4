// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NameRules.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Bytes no engine can carry inside quotes: the end of a C string, a line end, the quote itself.
const std::string kNeverCarried("\0\n\"", 3);

// Puts the three bytes every family refuses in front of the family's own, so no refused set can
// leave them out.
std::string withNeverCarried(std::string more) { return std::string(kNeverCarried) + more; }

// Both ends are inclusive, so range(1, 13) gives the 13 bytes 1 to 13; when from is greater than
// to, the result is empty.
std::string range(int from, int to) {
  std::string bytes;
  for (int b = from; b <= to; ++b)
    bytes.push_back(static_cast<char>(b));
  return bytes;
}

// Each family's rules, built field by field: what a family leaves out is the default of NameRules.
const NameRules kNetQuake = [] {
  NameRules rules;
  rules.family = Family::NetQuake;
  rules.shortName = "NetQuake";
  rules.refused = kNeverCarried;
  rules.keptLength = 15; // Host_Name_f's newName[15] = 0
  rules.renamedByServers = "\\";
  rules.serverRename = GLYPHNICK_TEXT("engine", "vkQuake servers rename it \"unnamed\" for %1");
  rules.configFile = "id1/config.cfg";
  rules.homeConfigFile = ".quakespasm/id1/config.cfg"; // Debian builds with userdirs
  return rules;
}();

// ezQuake drops bytes 1 to 13 and refuses a backslash; FTE keeps them but will not send them.
const NameRules kQuakeWorld = [] {
  NameRules rules;
  rules.family = Family::QuakeWorld;
  rules.shortName = "QuakeWorld";
  // quotedName writes these forms and nickOfQuoted reads them back; for example, the nick a$^ is
  // written as a$$$^.
  rules.escapes = {{'$', "$$"}, {'^', "$^"}};
  rules.refused = withNeverCarried(range(1, 13) + "\\");
  rules.refusesColourMarkup = true;
  rules.keptLength = 63; // ezQuake refuses 64 bytes or more
  rules.renamedByServers = "$#;\\\"\r\n\xDC";
  rules.serverRename = GLYPHNICK_TEXT("engine", "mvdsv servers rename it \"unnamed\" for %1");
  rules.trimmedByServers = " \xA0";
  rules.serverTrim = GLYPHNICK_TEXT("engine", "mvdsv servers cut the blanks at its ends");
  rules.deletedByServers = "\xFF";
  rules.serverDelete = GLYPHNICK_TEXT("engine", "mvdsv servers delete %1 from it");
  rules.serverMarkupRefusal =
      GLYPHNICK_TEXT("engine", "mvdsv servers refuse to connect it for %1"); // &c + anything, &r
  // readFunChars tries these in order and the first prefix that matches wins; $$ and $^ give back
  // the plain byte that quotedName escaped.
  rules.funChars = {{"$\\", 13}, {"$:", 10},  {"$[", 16},  {"$]", 17},  {"$G", 134}, {"$R", 135}, {"$Y", 136},
                    {"$B", 137}, {"$W", 132}, {"$(", 128}, {"$=", 129}, {"$)", 130}, {"$a", 131}, {"$<", 29},
                    {"$-", 30},  {"$>", 31},  {"$,", 28},  {"$.", 156}, {"$b", 139}, {"$c", 141}, {"$d", 141},
                    {"$0", 18},  {"$1", 19},  {"$2", 20},  {"$3", 21},  {"$4", 22},  {"$5", 23},  {"$6", 24},
                    {"$7", 25},  {"$8", 26},  {"$9", 27},  {"$$", '$'}, {"$^", '^'}};
  // readFunChars then reads ^ followed by any byte other than a blank as that byte with its high
  // bit set.
  rules.caretHighBit = true;                       // ezQuake
  rules.configFile = "ezquake/configs/config.cfg"; // cfg_save (config_manager.c Cfg_GetConfigPath)
  rules.homeConfigFile = ".ezquake/config.cfg";    // cfg_save with cfg_use_home 1
  // gameConfigPath then takes the home config whenever it exists, without comparing write times.
  rules.homeConfigFirst = true;                    // LoadConfig_f at start-up tries the home first
  return rules;
}();

// Quotes may carry \" but the client's name command refuses the quote anyway.
const NameRules kDarkPlaces = [] {
  NameRules rules;
  rules.family = Family::DarkPlaces;
  rules.shortName = "DarkPlaces";
  rules.escapes = {{'\\', "\\\\"}, {'$', "$$"}, {'^', "^^"}};
  rules.refused = withNeverCarried("\r"); // CR ends the command even in quotes
  rules.keptLength = 127;
  rules.colourCodes = true;
  rules.configFile = "id1/config.cfg";
  rules.homeConfigFile = ".darkplaces/id1/config.cfg"; // fs_userdir unless -nohome
  return rules;
}();

// The cast keeps a negative char from reaching isxdigit, where its behaviour would be undefined.
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Only meaningful for a byte that passed isHex; 'B' lowers to 'b' and gives 11.
int hexValue(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// Only the quote and the backslash get a word; every other byte is named by its decimal value, so
// 13 gives "Code 13".
platform::Text describeByte(std::uint8_t byte) {
  switch (byte) {
  case '"':
    return {GLYPHNICK_TEXT("engine", "Double quote")};
  case '\\':
    return {GLYPHNICK_TEXT("engine", "Backslash")};
  default:
    return {GLYPHNICK_TEXT("engine", "Code %1"), {std::to_string(byte)}};
  }
}

// How a byte is named inside a sentence: itself when it is a plain visible character.
std::string shownByte(std::uint8_t byte) {
  // Only bytes 33 to 126 are shown as themselves, so a space (32) reads "code 32".
  return byte > 32 && byte < 127 ? std::string(1, static_cast<char>(byte)) : "code " + std::to_string(byte);
}

// The bytes of `set` that the nick holds, as a sentence names them.
std::string bytesIn(std::string_view nick, std::string_view set) {
  // Names each byte of `set` once, in the set's order, however often the nick holds it; nick a$;$
  // with set $#; gives "$ ;".
  std::string found;
  for (char c : set)
    if (nick.find(c) != std::string_view::npos)
      found += (found.empty() ? "" : " ") + shownByte(static_cast<std::uint8_t>(c));
  return found;
}

platform::Text withBytes(platform::Marked sentence, const std::string &bytes) { return {sentence, {bytes}}; }

// Only an &r, or an &c followed by three hex digits, counts; a nick holding x&cF00y gives &cF00,
// while an &c not followed by three hex digits is passed over.
std::optional<std::string> colourMarkupIn(std::string_view nick) {
  for (std::size_t i = 0; i + 1 < nick.size(); ++i) {
    if (nick[i] != '&')
      continue;
    if (nick[i + 1] == 'r')
      return std::string(nick.substr(i, 2));
    if (nick[i + 1] == 'c' && i + 4 < nick.size() && isHex(nick[i + 2]) && isHex(nick[i + 3]) && isHex(nick[i + 4]))
      return std::string(nick.substr(i, 5));
  }
  return std::nullopt;
}

std::string readFunChars(const NameRules &rules, std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    // $x followed by two hex digits is tried before the table, and $x00 becomes a blank rather
    // than the end of the string.
    if (rest.size() >= 4 && rest[0] == '$' && rest[1] == 'x' && isHex(rest[2]) && isHex(rest[3])) {
      const int byte = hexValue(rest[2]) * 16 + hexValue(rest[3]);
      out.push_back(static_cast<char>(byte == 0 ? ' ' : byte));
      i += 4;
      continue;
    }
    // A linear search over the table, in table order, checking each entry as a prefix of what
    // remains.
    const auto fun = std::find_if(rules.funChars.begin(), rules.funChars.end(),
                                  [&](const FunChar &f) { return rest.substr(0, f.typed.size()) == f.typed; });
    if (fun != rules.funChars.end()) {
      out.push_back(static_cast<char>(fun->byte));
      i += fun->typed.size();
      continue;
    }
    // ^a gives byte 97 | 0x80 = 225; a ^ before a blank, or at the very end, is kept as it stands.
    if (rules.caretHighBit && rest.size() >= 2 && rest[0] == '^' && rest[1] != ' ') {
      out.push_back(static_cast<char>(static_cast<std::uint8_t>(rest[1]) | 0x80));
      i += 2;
      continue;
    }
    out.push_back(rest[0]);
    ++i;
  }
  return out;
}

// ^^ shows one ^; ^0 to ^9 and ^xRGB are colours, not characters.
std::string readColourCodes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    // Doubled carets are read before the colour forms, so ^^1 gives the text ^1 instead of a
    // colour.
    if (rest.size() >= 2 && rest[0] == '^' && rest[1] == '^') {
      out.push_back('^');
      i += 2;
    } else if (rest.size() >= 2 && rest[0] == '^' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
      i += 2;
    } else if (rest.size() >= 5 && rest[0] == '^' && rest[1] == 'x' && isHex(rest[2]) && isHex(rest[3]) &&
               isHex(rest[4])) {
      // ^x followed by fewer than three hex digits is not a colour and stays in the text.
      i += 5;
    } else {
      out.push_back(rest[0]);
      ++i;
    }
  }
  return out;
}

} // namespace

// Any value not matched by the switch also gets the NetQuake rules.
const NameRules &rulesFor(Family family) {
  switch (family) {
  case Family::QuakeWorld:
    return kQuakeWorld;
  case Family::DarkPlaces:
    return kDarkPlaces;
  case Family::NetQuake:
    break;
  }
  return kNetQuake;
}

// Each byte that has an escape is replaced by its written form, and every other byte is copied;
// for DarkPlaces, a\^ becomes a\\^^.
std::string quotedName(Family family, std::string_view nick) {
  const NameRules &rules = rulesFor(family);
  std::string quoted;
  for (char c : nick) {
    const auto escape =
        std::find_if(rules.escapes.begin(), rules.escapes.end(), [c](const Escape &e) { return e.byte == c; });
    if (escape != rules.escapes.end())
      quoted += escape->written;
    else
      quoted.push_back(c);
  }
  return quoted;
}

// Reverses quotedName: each written form becomes its byte again, so DarkPlaces a^b gives none,
// because a lone ^ must have been written as ^^.
std::optional<std::string> nickOfQuoted(Family family, std::string_view quoted) {
  const NameRules &rules = rulesFor(family);
  std::string nick;
  for (std::size_t i = 0; i < quoted.size();) {
    const std::string_view rest = quoted.substr(i);
    const auto escape = std::find_if(rules.escapes.begin(), rules.escapes.end(),
                                     [&](const Escape &e) { return rest.substr(0, e.written.size()) == e.written; });
    if (escape != rules.escapes.end()) {
      nick.push_back(escape->byte);
      i += escape->written.size();
      continue;
    }
    // A byte that would have been escaped cannot stand alone in a saved text.
    if (std::any_of(rules.escapes.begin(), rules.escapes.end(), [&](const Escape &e) { return e.byte == rest[0]; }))
      return std::nullopt;
    nick.push_back(rest[0]);
    ++i;
  }
  return nick;
}

// Three checks run in order and the first to fail gives the message: a refused byte (the first one
// in the nick), colour markup where the family refuses it, and then the length of the escaped
// text.
std::optional<platform::Text> refusal(Family family, std::string_view nick, Refused what) {
  const NameRules &rules = rulesFor(family);
  const bool team = what == Refused::Team;
  const std::string shortName(rules.shortName);
  const auto refused =
      std::find_if(nick.begin(), nick.end(), [&](char c) { return rules.refused.find(c) != std::string::npos; });
  if (refused != nick.end()) {
    // The design's message for the quote, which names no family.
    if (family == Family::NetQuake && *refused == '"' && what != Refused::NickWithFamily)
      return team ? platform::Text{GLYPHNICK_TEXT("engine", "Double quote in team, cannot save")}
                  : platform::Text{GLYPHNICK_TEXT("engine", "Double quote in nick, cannot save")};
    const platform::Text byte = describeByte(static_cast<std::uint8_t>(*refused));
    return team ? platform::Text{GLYPHNICK_TEXT("engine", "%1 in team, cannot save for %2"), {byte, shortName}}
                : platform::Text{GLYPHNICK_TEXT("engine", "%1 in nick, cannot save for %2"), {byte, shortName}};
  }
  if (rules.refusesColourMarkup)
    if (const auto markup = colourMarkupIn(nick))
      return team
                 ? platform::Text{GLYPHNICK_TEXT("engine", "\"%1\" in team, cannot save for %2"), {*markup, shortName}}
                 : platform::Text{GLYPHNICK_TEXT("engine", "\"%1\" in nick, cannot save for %2"), {*markup, shortName}};
  // The length is measured after escaping: a QuakeWorld nick of 32 dollar signs quotes to 64
  // bytes, which is over the 63 kept.
  if (!keepsWholeText(family, quotedName(family, nick)))
    return team ? platform::Text{GLYPHNICK_TEXT("engine", "Team too long, cannot save for %1"), {shortName}}
                : platform::Text{GLYPHNICK_TEXT("engine", "Nick too long, cannot save for %1"), {shortName}};
  return std::nullopt;
}

platform::Text glyphWarning(Family family, std::uint8_t code) {
  // The byte is tested as a one-byte nick, with the default of `what`; an empty Text means a nick
  // holding it is accepted.
  if (!refusal(family, std::string(1, static_cast<char>(code))))
    return {};
  return {GLYPHNICK_TEXT("engine", "A nick holding it cannot be saved for %1."),
          {std::string(rulesFor(family).shortName)}};
}

// Gives one sentence: a markup refusal comes first, then a rename, and only when neither applies
// are the deletion and the trim joined with "; ".
std::optional<platform::Text> serverWarning(Family family, std::string_view nick) {
  const NameRules &rules = rulesFor(family);
  // mvdsv deletes its bytes first and looks at what is left (checked with mvdsv 0.35).
  std::string kept;
  for (char c : nick)
    if (rules.deletedByServers.find(c) == std::string::npos)
      kept.push_back(c);
  // A refused connection or a new name makes every smaller change moot.
  if (rules.serverMarkupRefusal.source) {
    std::string found;
    for (std::string_view markup : {"&c", "&r"})
      if (kept.find(markup) != std::string::npos)
        found += (found.empty() ? "" : " ") + std::string(markup);
    // Nothing left is no name at all.
    if (kept.empty() && !nick.empty())
      found = bytesIn(nick, rules.deletedByServers);
    if (!found.empty())
      return withBytes(rules.serverMarkupRefusal, found);
  }
  // Renamed bytes are looked for after deletion, so a deleted byte never triggers a rename.
  if (const std::string renamed = bytesIn(kept, rules.renamedByServers); !renamed.empty())
    return withBytes(rules.serverRename, renamed);
  std::vector<platform::Text> changes;
  // A size change means at least one byte was deleted; those bytes are named from the original
  // nick.
  if (kept.size() != nick.size())
    changes.push_back(withBytes(rules.serverDelete, bytesIn(nick, rules.deletedByServers)));
  // Only the first and last byte of what is left are checked against each trimmed byte.
  const auto atEnd = [&](char c) { return !kept.empty() && (kept.front() == c || kept.back() == c); };
  if (std::any_of(rules.trimmedByServers.begin(), rules.trimmedByServers.end(), atEnd))
    changes.push_back(platform::Text{rules.serverTrim});
  if (changes.empty())
    return std::nullopt;
  // Two changes give "<deletion>; <trim>", each step wrapping the text built so far.
  platform::Text message = changes.front();
  for (std::size_t i = 1; i < changes.size(); ++i)
    message = platform::Text{GLYPHNICK_TEXT("engine", "%1; %2"), {message, changes[i]}};
  return message;
}

// Compares the escaped text, so the escapes count toward keptLength.
bool keepsWholeText(Family family, std::string_view quoted) { return quoted.size() <= rulesFor(family).keptLength; }

std::string nameFromArgument(Family family, std::string_view argument) {
  const NameRules &rules = rulesFor(family);
  // Fun characters or caret reading take precedence over colour codes, and a family whose rules
  // set none of them gets the argument back unchanged.
  if (!rules.funChars.empty() || rules.caretHighBit)
    return readFunChars(rules, argument);
  if (rules.colourCodes)
    return readColourCodes(argument);
  return std::string(argument);
}

} // namespace engine
