// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/TypedKey.h"

#include "charset/FunKeys.h"

#include <QKeyEvent>

namespace preview {

namespace {

// The character the key stands for. With Ctrl the systems give a control character or nothing
// as the text, and Alt's text differs between them, so with one of them a letter is the key in
// the case Shift gives it (with both, it is AltGr's character); any other key is its text, or the
// key itself where Qt's code for it is its printable ASCII character.
char32_t keyCharacter(const QKeyEvent &event) {
  const int key = event.key();
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  const bool ctrl = event.modifiers() & Qt::ControlModifier, alt = event.modifiers() & Qt::AltModifier;
  if (letter && ctrl != alt)
    return char32_t(event.modifiers() & Qt::ShiftModifier ? key : key - Qt::Key_A + 'a');
  const QString text = event.text();
  if (text.size() == 1 && text.front().unicode() >= 0x20 && text.front().unicode() < 0x7F)
    return text.front().unicode();
  if (key >= 0x20 && key < 0x7F && !letter)
    return char32_t(key);
  return 0;
}

bool held(const QKeyEvent &event, Qt::KeyboardModifier modifier) { return event.modifiers() & modifier; }

} // namespace

std::optional<std::uint8_t> typedKeyCode(const QKeyEvent &event, bool brownRedTyping) {
  if (held(event, Qt::MetaModifier))
    return std::nullopt;
  const bool ctrl = held(event, Qt::ControlModifier), alt = held(event, Qt::AltModifier);
  // Without Ctrl or Alt only what the key writes counts: a dead key or an arrow writes nothing.
  if (!ctrl && !alt && event.text().size() != 1)
    return std::nullopt;
  const char32_t typed = keyCharacter(event);
  if (!typed)
    return std::nullopt;
  return charset::keyCode(typed, ctrl, alt, brownRedTyping);
}

} // namespace preview
