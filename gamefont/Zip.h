// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefont/Region.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamefont {

// One file of a zip (a pk3), as its central directory lists it.
struct ZipEntry {
  std::string name;
  std::uint64_t localHeader;
  std::uint32_t compressedSize;
  std::uint32_t size;
  std::uint32_t crc;
  std::uint16_t method;
  std::uint16_t flags;
};

// A zip's central directory holds at most this many bytes here: 65535 entries of names far
// longer than any game's.
inline constexpr std::uint64_t kLargestZipDirectory = 16u << 20;

// Reads a zip's end record and central directory (`zip` is the whole file), checking that every
// entry lies inside the file. An archive that spans several disks or is in zip64 form is
// refused, by name. Throws FontError naming the zip and the fault.
std::vector<ZipEntry> readZipDirectory(const Region &zip);

// The first entry of that name compared in any letter case, as the engines find files on
// case-blind systems; none when the zip lacks it. Folders (names ending in '/') are passed over.
const ZipEntry *findZipEntry(const std::vector<ZipEntry> &entries, const std::string &name);

// The bytes of a stored or deflated entry, inflated with zlib a piece at a time and checked
// against its size and CRC. Refuses, by name, an encrypted entry, another method, and one that
// would inflate past `largest` bytes or past its stated size (a zip bomb stops there).
std::string readZipEntry(const Region &zip, const ZipEntry &entry, std::size_t largest);

} // namespace gamefont
