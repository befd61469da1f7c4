// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Pak.h"

#include "gamefont/FontError.h"

#include <array>

namespace gamefont {

namespace {
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kEntrySize = 64;
constexpr std::size_t kNameSize = 56;
} // namespace

std::vector<PakEntry> readPakDirectory(const Region &pak) {
  if (pak.length < kHeaderSize)
    throw FontError(pak.name, "too short for a pak (" + std::to_string(pak.length) + " bytes)");
  std::array<std::uint8_t, kHeaderSize> header{};
  readRegion(pak, 0, header.data(), header.size());
  if (std::string(header.begin(), header.begin() + 4) != "PACK")
    throw FontError(pak.name, "not a pak file (no PACK at its start)");
  const std::int32_t directoryOffset = int32At(&header[4]);
  const std::int32_t directoryLength = int32At(&header[8]);
  if (directoryOffset < 0 || directoryLength < 0)
    throw FontError(pak.name, "negative directory offset or length");
  if (directoryLength % kEntrySize != 0)
    throw FontError(pak.name, "directory length " + std::to_string(directoryLength) + " is not a multiple of 64");
  const std::size_t count = static_cast<std::size_t>(directoryLength) / kEntrySize;
  if (count > kMaxPakEntries)
    throw FontError(pak.name, "claims " + std::to_string(count) + " entries; the game loads " +
                                  std::to_string(kMaxPakEntries) + " at most");
  if (std::uint64_t(directoryOffset) + std::uint64_t(directoryLength) > pak.length)
    throw FontError(pak.name, "directory lies past the end of the file");

  // At most 128 KB, and only once the file is known to hold it.
  std::vector<std::uint8_t> directory(static_cast<std::size_t>(directoryLength));
  readRegion(pak, static_cast<std::uint64_t>(directoryOffset), directory.data(), directory.size());

  std::vector<PakEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t *raw = &directory[i * kEntrySize];
    PakEntry entry;
    if (!nameField(raw, kNameSize, entry.name))
      throw FontError(pak.name, "entry " + std::to_string(i) + " has a name without a NUL");
    const std::int32_t offset = int32At(raw + kNameSize);
    const std::int32_t length = int32At(raw + kNameSize + 4);
    if (offset < 0 || length < 0)
      throw FontError(pak.name, "entry " + std::to_string(i) + " has a negative offset or length");
    if (std::uint64_t(offset) + std::uint64_t(length) > pak.length)
      throw FontError(pak.name, "entry " + std::to_string(i) + " lies past the end of the file");
    entry.offset = static_cast<std::uint32_t>(offset);
    entry.length = static_cast<std::uint32_t>(length);
    entries.push_back(std::move(entry));
  }
  return entries;
}

const PakEntry *findPakEntry(const std::vector<PakEntry> &entries, const std::string &name) {
  for (const PakEntry &entry : entries)
    if (entry.name == name)
      return &entry;
  return nullptr;
}

Region entryRegion(const Region &pak, const PakEntry &entry) {
  return Region{pak.file, pak.offset + entry.offset, entry.length, entry.name + " in " + pak.name};
}

} // namespace gamefont
