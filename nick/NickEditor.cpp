// SPDX-License-Identifier: GPL-3.0-or-later
#include "nick/NickEditor.h"

#include <algorithm>

namespace nick {

// With no anchor the selection is empty at the cursor. min and max let the anchor lie on either
// side, so anchor 5 and cursor 2 give {2, 5}.
Range NickText::selection() const {
  if (!anchor)
    return {cursor, cursor};
  return {std::min(*anchor, cursor), std::max(*anchor, cursor)};
}

void NickEditor::placeCursor(int position) {
  cursor_ = std::clamp(position, 0, nick_.length());
  anchor_.reset();
  changed();
}

// The anchor is set only on the first step of a selection, so later steps extend from the same
// start. Returning to it clears the anchor, which keeps anchor and cursor from ever being equal.
void NickEditor::selectTo(int position) {
  if (!anchor_)
    anchor_ = cursor_;
  cursor_ = std::clamp(position, 0, nick_.length());
  if (*anchor_ == cursor_)
    anchor_.reset();
  changed();
}

void NickEditor::selectAll() {
  // An empty nick gets no anchor, so selectAll never leaves a zero-length selection.
  anchor_.reset();
  if (!nick_.empty()) {
    anchor_ = 0;
    cursor_ = nick_.length();
  }
  changed();
}

void NickEditor::changed() const {
  for (const Observer &observer : observers_)
    observer();
}

Range NickEditor::scope() const { return hasSelection() ? selection() : Range{0, nick_.length()}; }

std::vector<std::uint8_t> NickEditor::codesIn(Range range) const {
  std::vector<std::uint8_t> codes;
  // The range is clamped to the nick, so a range running past either end yields only the codes
  // that exist.
  for (int i = std::max(range.start, 0); i < std::min(range.end, nick_.length()); ++i)
    codes.push_back(nick_[i]);
  return codes;
}

NickText NickEditor::withoutSelection() const {
  const Range selected = selection();
  NickText next{nick_, cursor_, std::nullopt};
  if (selected.empty())
    return next;
  // Removing from the end backwards keeps the lower indices valid; {1, 3} removes 2, then 1.
  for (int i = selected.end - 1; i >= selected.start; --i)
    next.nick.remove(i);
  next.cursor = selected.start;
  return next;
}

std::optional<NickChange> NickEditor::edit(const NickText &next) const {
  return NickChange{next, NickChange::Kind::Edit};
}

std::optional<NickChange> NickEditor::insertion(std::uint8_t code) const {
  return insertion(std::vector<std::uint8_t>{code});
}

std::optional<NickChange> NickEditor::insertion(const std::vector<std::uint8_t> &codes) const {
  NickText next = withoutSelection();
  const int start = next.cursor;
  for (std::uint8_t code : codes) {
    // Stops at the first code the nick refuses, which happens once it is full. The codes that fit
    // stay in.
    if (!next.nick.insert(next.cursor, code))
      break;
    ++next.cursor;
  }
  // With a selection, taking it out is a change even when no code fits.
  if (next.cursor == start && !hasSelection())
    return std::nullopt;
  return edit(next);
}

std::optional<NickChange> NickEditor::backSpace() const {
  if (hasSelection())
    return edit(withoutSelection());
  NickText next = current();
  // At cursor 0 this removes position -1, which NickString refuses, so the result is none.
  if (!next.nick.remove(next.cursor - 1))
    return std::nullopt;
  --next.cursor;
  return edit(next);
}

std::optional<NickChange> NickEditor::deletion() const {
  if (hasSelection())
    return edit(withoutSelection());
  NickText next = current();
  if (!next.nick.remove(next.cursor))
    return std::nullopt;
  return edit(next);
}

std::optional<NickChange> NickEditor::rewriting(const std::vector<std::uint8_t> &codes) const {
  const Range range = scope();
  // Equal codes mean nothing would change, so no change is made and none enters history.
  if (int(codes.size()) != range.length() || codes == codesIn(range))
    return std::nullopt;
  NickText next = current();
  for (int i = range.start; i < range.end; ++i) {
    // Removing before inserting keeps the nick below capacity, so the insert at the same position
    // cannot be refused.
    next.nick.remove(i);
    next.nick.insert(i, codes[std::size_t(i - range.start)]);
  }
  return edit(next);
}

std::optional<NickChange> NickEditor::wrapping(std::uint8_t before, std::uint8_t after) const {
  const Range range = scope();
  // Needs room for both codes: a 14-code nick would reach 16 > 15.
  if (nick_.empty() || nick_.length() + 2 > NickString::kCapacity)
    return std::nullopt;
  NickText next = current();
  // `after` goes in first, so range.start still points at the right place for `before`.
  next.nick.insert(range.end, after);
  next.nick.insert(range.start, before);
  if (hasSelection()) {
    // The same glyphs stay selected, the way the selection ran.
    next.anchor = *anchor_ + 1;
    next.cursor = cursor_ + 1;
  } else {
    next.cursor = next.nick.length();
  }
  return edit(next);
}

NickChange NickEditor::replacement(const NickString &nick) const {
  // edit always returns a change, so dereferencing it is fine.
  return *edit(NickText{nick, nick.length(), std::nullopt});
}

std::optional<NickChange> NickEditor::erasure() const {
  if (nick_.empty())
    return std::nullopt;
  return edit(NickText{});
}

std::optional<NickChange> NickEditor::undo() const {
  if (undo_.empty())
    return std::nullopt;
  // The entry is only read here; accept() pops it, so a change never shown leaves the stack as it
  // was.
  return NickChange{undo_.back(), NickChange::Kind::Undo};
}

std::optional<NickChange> NickEditor::redo() const {
  if (redo_.empty())
    return std::nullopt;
  return NickChange{redo_.back(), NickChange::Kind::Redo};
}

void NickEditor::accept(const NickChange &change) {
  switch (change.kind) {
  case NickChange::Kind::Edit:
    undo_.push_back(current());
    // A new edit clears the redo stack, so redo only replays undone steps.
    redo_.clear();
    break;
  case NickChange::Kind::Undo:
    // A history step whose stack has since emptied changes nothing; observers are still told.
    if (undo_.empty())
      return changed();
    redo_.push_back(current());
    undo_.pop_back();
    break;
  case NickChange::Kind::Redo:
    if (redo_.empty())
      return changed();
    undo_.push_back(current());
    redo_.pop_back();
    break;
  // Reset pushes nothing, so the text it replaces cannot be undone back to.
  case NickChange::Kind::Reset:
    break;
  }
  nick_ = change.text.nick;
  // The cursor and anchor are clamped to the new nick, whatever the change carried. An anchor
  // equal to the cursor is then cleared, keeping the no-empty-selection rule.
  cursor_ = std::clamp(change.text.cursor, 0, nick_.length());
  anchor_ = change.text.anchor;
  if (anchor_)
    anchor_ = std::clamp(*anchor_, 0, nick_.length());
  if (anchor_ == cursor_)
    anchor_.reset();
  changed();
}

} // namespace nick
