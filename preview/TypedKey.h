// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace preview {

// The code a key press types into the nick, as charset::keyCode gives it: plain keys in the
// typing colour, Alt for brown-red, Ctrl for ezQuake's special glyphs. None for anything else.
std::optional<std::uint8_t> typedKeyCode(const QKeyEvent &event, bool brownRedTyping);

// Whether a Ctrl key types a glyph, and so goes before any shortcut on the same key while the
// strip has the focus (Ctrl+0 is a gold 0 there, not a zoom).
bool typesWithCtrl(const QKeyEvent &event);

} // namespace preview
