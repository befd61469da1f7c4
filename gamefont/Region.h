// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {
class BinaryFile;
}

namespace gamefont {

// A stretch of an open file: a whole loose file, or one entry of a pak. `name` is how messages
// call it ("id1/gfx.wad", "gfx.wad in id1/pak0.pak").
struct Region {
  platform::BinaryFile *file;
  std::uint64_t offset;
  std::uint64_t length;
  std::string name;
};

// Reads `size` bytes at `at` within the region; a stretch past its end is a fault of the file.
void readRegion(const Region &region, std::uint64_t at, void *buffer, std::size_t size);

// The game's files keep their numbers little-endian.
using platform::int32At;

// A fixed-size name field padded with NULs; false when it has no NUL at all.
bool nameField(const std::uint8_t *bytes, std::size_t size, std::string &name);

} // namespace gamefont
