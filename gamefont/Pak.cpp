// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Pak.h"

#include "gamefont/FontError.h"

#include <array>

namespace gamefont {

namespace {
// The header is "PACK" followed by two 32-bit little-endian numbers, the directory's offset and
// its length.
constexpr std::size_t kHeaderSize = 12;
// Each directory entry is a 56-byte name field followed by two 32-bit numbers, the entry's offset
// and its length.
constexpr std::size_t kEntrySize = 64;
constexpr std::size_t kNameSize = 56;
} // namespace

std::vector<PakEntry> readPakDirectory(const Region &pak) {
  if (pak.length < kHeaderSize)
    throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "too short for a pak (%1 bytes)"),
                                             {std::to_string(pak.length)}});
  std::array<std::uint8_t, kHeaderSize> header{};
  readRegion(pak, 0, header.data(), header.size());
  if (std::string(header.begin(), header.begin() + 4) != "PACK")
    throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "not a pak file (no PACK at its start)")});
  const std::int32_t directoryOffset = int32At(&header[4]);
  const std::int32_t directoryLength = int32At(&header[8]);
  // Negative values are refused before any cast, so one cannot become a huge unsigned offset.
  if (directoryOffset < 0 || directoryLength < 0)
    throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "negative directory offset or length")});
  if (directoryLength % kEntrySize != 0)
    throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "directory length %1 is not a multiple of 64"),
                                             {std::to_string(directoryLength)}});
  // For example, a 6400-byte directory holds 100 entries.
  const std::size_t count = static_cast<std::size_t>(directoryLength) / kEntrySize;
  // The count is checked before anything is read. This caps the directory at 2048 * 64 bytes.
  if (count > kMaxPakEntries)
    throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "claims %1 entries; the game loads %2 at most"),
                                             {std::to_string(count), std::to_string(kMaxPakEntries)}});
  // The sum is taken in 64 bits, so two large 32-bit values cannot wrap past the check.
  if (std::uint64_t(directoryOffset) + std::uint64_t(directoryLength) > pak.length)
    throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "directory lies past the end of the file")});

  // At most 128 KB, and only once the file is known to hold it.
  std::vector<std::uint8_t> directory(static_cast<std::size_t>(directoryLength));
  readRegion(pak, static_cast<std::uint64_t>(directoryOffset), directory.data(), directory.size());

  std::vector<PakEntry> entries;
  entries.reserve(count);
  // Each entry is checked in directory order, and the first bad one throws with its index. None of
  // the entries is returned unless all pass.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t *raw = &directory[i * kEntrySize];
    PakEntry entry;
    // A name that fills all 56 bytes with no NUL is refused.
    if (!nameField(raw, kNameSize, entry.name))
      throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "entry %1 has a name without a NUL"),
                                               {std::to_string(i)}});
    const std::int32_t offset = int32At(raw + kNameSize);
    const std::int32_t length = int32At(raw + kNameSize + 4);
    if (offset < 0 || length < 0)
      throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "entry %1 has a negative offset or length"),
                                               {std::to_string(i)}});
    // The entry's offset counts from the pak's own start. It is checked against the pak's length
    // in 64 bits, as the directory was.
    if (std::uint64_t(offset) + std::uint64_t(length) > pak.length)
      throw FontError(pak.name, platform::Text{GLYPHNICK_TEXT("gamefont", "entry %1 lies past the end of the file"),
                                               {std::to_string(i)}});
    entry.offset = static_cast<std::uint32_t>(offset);
    entry.length = static_cast<std::uint32_t>(length);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// A linear scan. When a name appears twice, the earlier entry in directory order is returned.
const PakEntry *findPakEntry(const std::vector<PakEntry> &entries, const std::string &name) {
  for (const PakEntry &entry : entries)
    if (entry.name == name)
      return &entry;
  return nullptr;
}

Region entryRegion(const Region &pak, const PakEntry &entry) {
  // Entry offsets count from the pak's start, so the pak region's own offset is added. The name
  // reads like "gfx.wad in id1/pak0.pak".
  return Region{pak.file, pak.offset + entry.offset, entry.length, entry.name + " in " + pak.name};
}

} // namespace gamefont
