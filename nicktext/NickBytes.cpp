// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/NickBytes.h"

#include "charset/CellCode.h"

#include <algorithm>

namespace nicktext {

// Appending stops at the 15th byte. cutFrom keeps the full byte count only when it was over: 20
// bytes give a 15-byte nick and cutFrom 20. withoutGlyph lists just the kept codes, each once, in
// first-seen order.
NickBytes nickOfBytes(std::string_view bytes) {
  NickBytes read;
  for (char c : bytes)
    if (!read.nick.append(static_cast<std::uint8_t>(c)))
      break;
  if (bytes.size() > static_cast<std::size_t>(nick::NickString::kCapacity))
    read.cutFrom = bytes.size();
  for (int i = 0; i < read.nick.length(); ++i) {
    const std::uint8_t code = read.nick[i];
    const auto &seen = read.withoutGlyph;
    if (!charset::cellOfCode(code) && std::find(seen.begin(), seen.end(), code) == seen.end())
      read.withoutGlyph.push_back(code);
  }
  return read;
}

} // namespace nicktext
