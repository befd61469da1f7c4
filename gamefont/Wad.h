// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefont/Region.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamefont {

struct WadLump {
  std::string name;
  std::uint32_t offset;
  std::uint32_t diskSize;
  std::uint32_t size;
  std::uint8_t type;
  std::uint8_t compression;
};

// Reads a WAD2's header and directory, checks that every lump lies inside the wad and returns
// the first lump of that name, compared without regard to case as the engines do; none when
// the wad lacks it. Throws FontError naming the wad and the fault.
std::optional<WadLump> findWadLump(const Region &wad, const std::string &name);

} // namespace gamefont
