// SPDX-License-Identifier: GPL-3.0-or-later
#include "nick/NickEditor.h"

#include <algorithm>

namespace nick {

void NickEditor::placeCursor(int position) { cursor_ = std::clamp(position, 0, nick_.length()); }

std::optional<NickChange> NickEditor::edit(const NickText &next) const {
  return NickChange{next, NickChange::Kind::Edit};
}

std::optional<NickChange> NickEditor::insertion(std::uint8_t code) const {
  return insertion(std::vector<std::uint8_t>{code});
}

std::optional<NickChange> NickEditor::insertion(const std::vector<std::uint8_t> &codes) const {
  NickText next = current();
  for (std::uint8_t code : codes) {
    if (!next.nick.insert(next.cursor, code))
      break;
    ++next.cursor;
  }
  if (next.cursor == cursor_)
    return std::nullopt;
  return edit(next);
}

std::optional<NickChange> NickEditor::backSpace() const {
  NickText next = current();
  if (!next.nick.remove(next.cursor - 1))
    return std::nullopt;
  --next.cursor;
  return edit(next);
}

std::optional<NickChange> NickEditor::deletion() const {
  NickText next = current();
  if (!next.nick.remove(next.cursor))
    return std::nullopt;
  return edit(next);
}

NickChange NickEditor::replacement(const NickString &nick) const { return *edit(NickText{nick, nick.length()}); }

std::optional<NickChange> NickEditor::erasure() const {
  if (nick_.empty())
    return std::nullopt;
  return edit(NickText{});
}

std::optional<NickChange> NickEditor::undo() const {
  if (undo_.empty())
    return std::nullopt;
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
    redo_.clear();
    break;
  case NickChange::Kind::Undo:
    if (undo_.empty())
      return;
    redo_.push_back(current());
    undo_.pop_back();
    break;
  case NickChange::Kind::Redo:
    if (redo_.empty())
      return;
    undo_.push_back(current());
    redo_.pop_back();
    break;
  case NickChange::Kind::Reset:
    break;
  }
  nick_ = change.text.nick;
  cursor_ = std::clamp(change.text.cursor, 0, nick_.length());
}

} // namespace nick
