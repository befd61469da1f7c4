// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace nick {

// A stretch of the nick: the characters from `start` up to, not including, `end`.
struct Range {
  int start = 0;
  int end = 0;
  bool empty() const { return start >= end; }
  int length() const { return end - start; }
  friend bool operator==(const Range &a, const Range &b) { return a.start == b.start && a.end == b.end; }
};

// A nick with its insertion point (0 before the first character, the length after the last) and
// the selection, which runs from its anchor to the cursor.
struct NickText {
  NickString nick;
  int cursor = 0;
  // The selection's other end; none, or the cursor itself, when nothing is selected.
  std::optional<int> anchor;

  Range selection() const;
  friend bool operator==(const NickText &a, const NickText &b) {
    return a.nick == b.nick && a.cursor == b.cursor && a.selection() == b.selection();
  }
};

// What a command would make of the nick, and how it enters the history.
struct NickChange {
  enum class Kind { Edit, Undo, Redo, Reset };
  NickText text;
  Kind kind = Kind::Edit;
};

// Editing a nick at a cursor, with every change kept for Undo and Redo for as long as the program
// runs. The commands only work out their change; accept() makes it current once the strip shows
// it, so a change that cannot be shown leaves nick, cursor and history as they were. It is the
// nick's one model: whatever shows the nick observes it, and hears once of every change of the
// nick, its cursor or its selection.
class NickEditor {
public:
  using Observer = std::function<void()>;

  explicit NickEditor(NickString &nick) : nick_(nick) {}

  const NickString &nick() const { return nick_; }
  int cursor() const { return cursor_; }
  NickText current() const { return {nick_, cursor_, anchor_}; }
  // The selected characters; empty when nothing is selected.
  Range selection() const { return current().selection(); }
  bool hasSelection() const { return !selection().empty(); }
  // What a command on the selection works on: the selection, or the whole nick without one.
  Range scope() const;
  std::vector<std::uint8_t> codesIn(Range range) const;
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

  // Moves the cursor alone, kept within the nick, and ends the selection; nothing to undo.
  void placeCursor(int position);
  // Moves the cursor and selects from where the selection started, or from where the cursor
  // was; nothing to undo.
  void selectTo(int position);
  void selectAll();

  // Each command's change; none where the command would change nothing. Each command that puts
  // characters in or takes them out replaces the selection, as one change.
  std::optional<NickChange> insertion(std::uint8_t code) const; // none when full
  // As many of `codes` as fit, in their order, at the cursor (over the selection), which ends
  // after the last; none when none fits and nothing is selected.
  std::optional<NickChange> insertion(const std::vector<std::uint8_t> &codes) const;
  std::optional<NickChange> backSpace() const; // the selection, or the character before the cursor
  std::optional<NickChange> deletion() const;  // the selection, or the character after the cursor
  std::optional<NickChange> erasure() const;
  // The scope's characters replaced one for one by `codes`, the selection kept; none when
  // nothing changes or the count differs.
  std::optional<NickChange> rewriting(const std::vector<std::uint8_t> &codes) const;
  // `before` and `after` put around the scope, which stays selected; none when the nick is empty
  // or has no room for both.
  std::optional<NickChange> wrapping(std::uint8_t before, std::uint8_t after) const;
  // The whole nick replaced, as when one is opened from a file; the cursor goes to its end.
  NickChange replacement(const NickString &nick) const;
  std::optional<NickChange> undo() const;
  std::optional<NickChange> redo() const;
  // An empty nick that no one can undo back, as at start-up.
  static NickChange reset() { return {NickText{}, NickChange::Kind::Reset}; }

  void accept(const NickChange &change);

  // Calls `observer`, in the order they came, after each change; each observer lives at least
  // as long as the editor.
  void observe(Observer observer) const { observers_.push_back(std::move(observer)); }

private:
  void changed() const;

  std::optional<NickChange> edit(const NickText &next) const;

  // The nick with the selection taken out, the cursor where it was.
  NickText withoutSelection() const;

  NickString &nick_;
  int cursor_ = 0;
  std::optional<int> anchor_;
  std::vector<NickText> undo_;
  std::vector<NickText> redo_;
  mutable std::vector<Observer> observers_;
};

} // namespace nick
