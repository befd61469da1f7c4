// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Wad.h"

#include "gamefont/FontError.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace gamefont {

namespace {
// The header is "WAD2", the lump count and the directory offset; each 32-byte directory entry
// holds offset, disk size, size, type and compression, with its 16-byte name at byte 16.
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kEntrySize = 32;
constexpr std::size_t kNameSize = 16;
// Read the directory this many entries at a time, so that memory stays small whatever it claims.
constexpr std::size_t kChunkEntries = 256;
// The game's gfx.wad holds a few dozen lumps, a map maker's texture wad a few thousand.
constexpr std::uint64_t kMostLumps = 65536;

bool sameName(const std::string &a, const std::string &b) { return platform::equalsIgnoringCase(a, b); }
} // namespace

std::optional<WadLump> findWadLump(const Region &wad, const std::string &name) {
  if (wad.length < kHeaderSize)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "too short for a WAD2 (%1 bytes)"),
                                             {std::to_string(wad.length)}});
  std::array<std::uint8_t, kHeaderSize> header{};
  readRegion(wad, 0, header.data(), header.size());
  if (std::string(header.begin(), header.begin() + 4) != "WAD2")
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "not a WAD2 file (no WAD2 at its start)")});
  const std::int32_t count = int32At(&header[4]);
  const std::int32_t directoryOffset = int32At(&header[8]);
  // Negative values are rejected before they are cast to unsigned below.
  if (count < 0 || directoryOffset < 0)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "negative lump count or directory offset")});
  // A count the file could not hold even as a bare directory is rejected before any read, e.g. a
  // 1000-byte wad allows at most 31 lumps.
  if (std::uint64_t(count) > wad.length / kEntrySize)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "claims %1 lumps, too many for its size"),
                                             {std::to_string(count)}});
  // A file of holes can be long enough for any count: the directory read is bounded as well.
  if (std::uint64_t(count) > kMostLumps)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "claims %1 lumps; Glyphnick reads %2 at most"),
                                             {std::to_string(count), std::to_string(kMostLumps)}});
  // The sum is taken in 64 bits, so offset plus directory size cannot wrap.
  if (std::uint64_t(directoryOffset) + std::uint64_t(count) * kEntrySize > wad.length)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "directory lies past the end of the file")});

  std::optional<WadLump> found;
  std::vector<std::uint8_t> chunk;
  // Reads 256 entries at a time, e.g. 600 lumps as 256, 256 and 88.
  for (std::size_t first = 0; first < std::size_t(count); first += kChunkEntries) {
    const std::size_t n = std::min(kChunkEntries, std::size_t(count) - first);
    chunk.resize(n * kEntrySize);
    readRegion(wad, std::uint64_t(directoryOffset) + first * kEntrySize, chunk.data(), chunk.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint8_t *raw = &chunk[i * kEntrySize];
      WadLump lump;
      if (!nameField(raw + 16, kNameSize, lump.name))
        throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "lump %1 has a name without a NUL"),
                                                 {std::to_string(first + i)}});
      const std::int32_t offset = int32At(raw);
      const std::int32_t diskSize = int32At(raw + 4);
      const std::int32_t size = int32At(raw + 8);
      // Every entry is checked, even after a match, so a bad entry anywhere fails the whole call.
      if (offset < 0 || diskSize < 0 || size < 0)
        throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "lump %1 has a negative offset or size"),
                                                 {std::to_string(first + i)}});
      // Only the disk size is bounded by the file; `size` is not compared with it.
      if (std::uint64_t(offset) + std::uint64_t(diskSize) > wad.length)
        throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "lump %1 lies past the end of the file"),
                                                 {std::to_string(first + i)}});
      lump.offset = static_cast<std::uint32_t>(offset);
      lump.diskSize = static_cast<std::uint32_t>(diskSize);
      lump.size = static_cast<std::uint32_t>(size);
      lump.type = raw[12];
      lump.compression = raw[13];
      // The first match is kept; later entries of the same name are still checked but not
      // returned.
      if (!found && sameName(lump.name, name))
        found = std::move(lump);
    }
  }
  return found;
}

} // namespace gamefont
