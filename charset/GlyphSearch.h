// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace charset {

// The glyphs of the picture that a typed query finds, the best first: the code itself (decimal,
// or hex after 0x), the glyph of that exact name ("gold 7", "q"), the name in any letter case,
// the glyphs a single character looks like ("[" finds the plain, brown-red and gold brackets),
// then every glyph whose name holds each word of the query as a whole word ("brown p", "gold
// four", "digit 4": number words are digits, and every digit is a "digit"), then every glyph
// whose name has a word starting with each word of the query ("led", "bracket"). Within each of
// those, the picture's order. Names are the
// catalogue's, as tooltips and screen readers give them. Only codes with a cell are found.
std::vector<std::uint8_t> findGlyphs(const std::u32string &query);

} // namespace charset
