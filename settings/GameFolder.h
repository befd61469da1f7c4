// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <optional>
#include <string>

namespace settings {

// Whether `folder` holds the id1 folder that name scripts are saved into (in any letter case).
bool holdsId1(const std::string &folder);

// The folder Ok stores for the folder open in the list: its parent when it is an id1 folder
// itself, since the game folder is the one that holds id1.
std::string folderToStore(const std::string &openFolder);

// A folder as typed or pasted into Options: blanks and line ends around it, and the quotes a
// file manager's copy may put round it, taken off; a leading ~ is `home`. Otherwise as it is.
std::string typedFolder(const std::string &text, const std::string &home);

// Where the folder list starts: the game folder stored in the settings file while it is an
// existing absolute folder, otherwise `fallback`. Never throws.
std::string startingFolder(const std::string &fallback);

// The game folder that saving, reading and the game font use, and the one found at start-up,
// which serves only this run until a save stores it. The program holds one for its whole life.
class GameFolder {
public:
  // A game folder found at start-up, used until the player stores one; "" for none. It is never
  // written to the settings file from here.
  void useFoundGame(const std::string &folder) { found_ = folder; }
  // Once a save has gone into the found folder, stores it as if Ok had, unless a usable folder
  // is stored already. Throws when the settings file cannot be written.
  void storeFoundGame();

  // The stored folder while it holds id1, else the one found at start-up, else the stored line
  // as it stands, whose failure then says what is wrong. With neither a settings file nor a
  // found folder, fails as reading the settings file does.
  std::string gameDirectory() const;
  // As gameDirectory(), with none where that fails: the callers that can do without a game.
  std::optional<std::string> knownGameDirectory() const;
  // Whether gameDirectory() holds id1, so that a save can go there. Never throws.
  bool hasUsableGame() const;
  // Why the folder stored cannot be used at all, when its line is longer than any path: none
  // for a stored folder, or none stored. Never throws.
  std::optional<platform::Text> storedFolderFault() const;

private:
  std::string found_;
};

} // namespace settings
