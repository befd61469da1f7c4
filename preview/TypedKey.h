// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace preview {

// The code a key press types into the nick, as charset::keyCode gives it: plain keys in the
// typing colour, Alt for brown-red, Ctrl for ezQuake's special glyphs. None for anything else.
std::optional<std::uint8_t> typedKeyCode(const QKeyEvent &event, bool brownRedTyping);

} // namespace preview
