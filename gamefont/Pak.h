// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefont/Region.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamefont {

struct PakEntry {
  std::string name;
  std::uint32_t offset;
  std::uint32_t length;
};

// The NetQuake engines refuse a pak with more entries than this.
inline constexpr std::size_t kMaxPakEntries = 2048;

// Reads a pak's header and directory (`pak` is the whole file) and checks that every entry lies
// inside the file. Throws FontError naming the pak and the fault.
std::vector<PakEntry> readPakDirectory(const Region &pak);

// The first entry of that exact name, as the engines take it; none when the pak lacks it.
const PakEntry *findPakEntry(const std::vector<PakEntry> &entries, const std::string &name);

// The stretch of the pak that holds an entry.
Region entryRegion(const Region &pak, const PakEntry &entry);

} // namespace gamefont
