// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nicktext {

// A nick made of the bytes a name command sets, as a file or the game's config holds them.
struct NickBytes {
  // The first bytes, as many as a nick holds.
  nick::NickString nick;
  // How many bytes there were when more than fit; 0 when all fit.
  std::size_t cutFrom = 0;
  // The codes in the nick that no cell of the picture shows, each once, in their first order.
  std::vector<std::uint8_t> withoutGlyph;
};

NickBytes nickOfBytes(std::string_view bytes);

} // namespace nicktext
