// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace nick {

// A nick with its insertion point: 0 before the first character, the length after the last.
struct NickText {
  NickString nick;
  int cursor = 0;

  friend bool operator==(const NickText &a, const NickText &b) { return a.nick == b.nick && a.cursor == b.cursor; }
};

// What a command would make of the nick, and how it enters the history.
struct NickChange {
  enum class Kind { Edit, Undo, Redo, Reset };
  NickText text;
  Kind kind = Kind::Edit;
};

// Editing a nick at a cursor, with every change kept for Undo and Redo for as long as the program
// runs. The commands only work out their change; accept() makes it current once the strip shows
// it, so a change that cannot be shown leaves nick, cursor and history as they were.
class NickEditor {
public:
  explicit NickEditor(NickString &nick) : nick_(nick) {}

  const NickString &nick() const { return nick_; }
  int cursor() const { return cursor_; }
  NickText current() const { return {nick_, cursor_}; }
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

  // Moves the cursor alone, kept within the nick; nothing to undo.
  void placeCursor(int position);

  // Each command's change; none where the command would change nothing.
  std::optional<NickChange> insertion(std::uint8_t code) const; // none when full
  // As many of `codes` as fit, in their order, at the cursor, which ends after the last; none
  // when none fits.
  std::optional<NickChange> insertion(const std::vector<std::uint8_t> &codes) const;
  std::optional<NickChange> backSpace() const; // the character before the cursor
  std::optional<NickChange> deletion() const;  // the character after the cursor
  std::optional<NickChange> erasure() const;
  // The whole nick replaced, as when one is opened from a file; the cursor goes to its end.
  NickChange replacement(const NickString &nick) const;
  std::optional<NickChange> undo() const;
  std::optional<NickChange> redo() const;
  // An empty nick that no one can undo back, as at start-up.
  static NickChange reset() { return {NickText{}, NickChange::Kind::Reset}; }

  void accept(const NickChange &change);

private:
  std::optional<NickChange> edit(const NickText &next) const;

  NickString &nick_;
  int cursor_ = 0;
  std::vector<NickText> undo_;
  std::vector<NickText> redo_;
};

} // namespace nick
