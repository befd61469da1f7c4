// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "platform/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One byte of the nick written as several between the quotes, so the family reads it back.
struct Escape {
  char byte;
  std::string_view written;
};

// Typed inside the name, the QuakeWorld clients turn this into one byte ("fun chars").
struct FunChar {
  std::string_view typed;
  std::uint8_t byte;
};

// What one family does to `name "<text>"`, from writing it to reading it back.
// Each family's rules name only what differs from these defaults (NameRules.cpp).
struct NameRules {
  Family family = Family::NetQuake;
  std::string_view shortName;
  // Saving: escapes applied byte by byte, bytes the family cannot carry, the length it keeps.
  std::vector<Escape> escapes;
  std::string refused;
  bool refusesColourMarkup = false; // ezQuake refuses a name holding &r or &c + 3 hex digits
  std::size_t keptLength = 0;
  // Servers that rename a name holding one of these bytes, and what they do.
  std::string renamedByServers;
  platform::Marked serverRename; // none where the servers keep it; %1 for the bytes
  // Bytes the servers cut from both ends of a name, and what they say then.
  std::string trimmedByServers;
  platform::Marked serverTrim;
  // Bytes the servers delete wherever they stand in a name, and what they say then.
  std::string deletedByServers;
  platform::Marked serverDelete;
  // What the servers say when they refuse to connect a player whose name holds &c or &r; empty
  // when they take such a name.
  platform::Marked serverMarkupRefusal;
  // What the name command makes of its text: fun chars, and ^ + character (ezQuake), or
  // DarkPlaces' colour codes, where ^^ shows one ^.
  std::vector<FunChar> funChars;
  bool caretHighBit = false;
  bool colourCodes = false;
  // The config the family's engine writes, below the game folder, and the one it writes below
  // the home folder instead when it keeps the user's files there (empty: it never does).
  std::string_view configFile;
  std::string_view homeConfigFile;
  // Whether the engine starts from the home folder's config whenever there is one, however old;
  // otherwise the one written last is the one in use.
  bool homeConfigFirst = false;
};

const NameRules &rulesFor(Family family);

// The text between the quotes that the family reads back as exactly `nick`.
std::string quotedName(Family family, std::string_view nick);

// The nick whose quotedName is `quoted`, or none when `quoted` is not such a text.
std::optional<std::string> nickOfQuoted(Family family, std::string_view quoted);

// Why the family cannot carry this nick at all, as the status line says it; none when it can.
// What `refusal` is about, which its sentences name: the nick, the nick in a message that always
// names the family, or the team.
enum class Refused { Nick, NickWithFamily, Team };
std::optional<platform::Text> refusal(Family family, std::string_view nick, Refused what = Refused::Nick);

// What a glyph's tooltip warns of: a nick holding `code` cannot be saved for the family; "" when
// it can.
platform::Text glyphWarning(Family family, std::uint8_t code);

// What the family's servers do to a nick that the client keeps; none when they keep it too.
std::optional<platform::Text> serverWarning(Family family, std::string_view nick);

// Whether the family keeps the whole saved text.
bool keepsWholeText(Family family, std::string_view quoted);

// The nick the family's name command makes of an argument that its console has parsed.
std::string nameFromArgument(Family family, std::string_view argument);

} // namespace engine
