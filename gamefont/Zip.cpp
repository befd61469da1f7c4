// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Zip.h"

#include "gamefont/FontError.h"
#include "platform/LittleEndian.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <zlib.h>

namespace gamefont {

namespace {

// Fixed sizes of the end record, the longest comment, a central directory entry and a local
// header; kEncrypted is bit 0 of an entry's flags.
constexpr std::size_t kEndRecord = 22;
constexpr std::size_t kLargestComment = 65535;
constexpr std::size_t kDirectoryEntry = 46;
constexpr std::size_t kLocalHeader = 30;
constexpr std::size_t kInflateChunk = 64 * 1024;
constexpr std::uint16_t kStored = 0, kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;

// Every record starts with "PK" and two more bytes: 1 2 for a directory entry, 3 4 for a local
// header, 5 6 for the end record, 6 7 for the zip64 locator.
bool signatureAt(const std::uint8_t *at, std::uint8_t third, std::uint8_t fourth) {
  return at[0] == 'P' && at[1] == 'K' && at[2] == third && at[3] == fourth;
}

// Well-known method numbers get a name in the message; any other shows its number.
std::string methodName(std::uint16_t method) {
  switch (method) {
  case 1:
    return "Shrink";
  case 6:
    return "Implode";
  case 9:
    return "Deflate64";
  case 12:
    return "BZIP2";
  case 14:
    return "LZMA";
  case 93:
    return "Zstandard";
  case 95:
    return "XZ";
  case 98:
    return "PPMd";
  case 99:
    return "AES encryption";
  default:
    return "method " + std::to_string(method);
  }
}

[[noreturn]] void zip64(const Region &zip) {
  throw FontError(zip.name, platform::Text{GLYPHNICK_TEXT("gamefont", "is a zip64 archive, which is not read")});
}

} // namespace

std::vector<ZipEntry> readZipDirectory(const Region &zip) {
  if (zip.length < kEndRecord)
    throw FontError(zip.name, platform::Text{GLYPHNICK_TEXT("gamefont", "too short for a zip (%1 bytes)"),
                                             {std::to_string(zip.length)}});
  // The end record closes the file, followed only by its comment of at most 65535 bytes.
  const std::uint64_t tailLength = std::min<std::uint64_t>(zip.length, kEndRecord + kLargestComment);
  std::vector<std::uint8_t> tail(tailLength);
  readRegion(zip, zip.length - tailLength, tail.data(), tail.size());
  // Starts one past the last place the 22-byte record can begin and scans backward, so the
  // signature nearest the end wins; with no comment, the record at tail.size() - 22 is found at
  // once.
  std::size_t end = tail.size() - kEndRecord + 1;
  do {
    --end;
  } while (end > 0 && !signatureAt(&tail[end], 5, 6));
  // The loop stops at 0 without testing it, so position 0 is checked here.
  if (!signatureAt(&tail[end], 5, 6))
    throw FontError(zip.name,
                    platform::Text{GLYPHNICK_TEXT("gamefont", "not a zip file (no end of central directory)")});
  const std::uint8_t *record = &tail[end];
  const std::uint16_t disk = platform::uint16At(record + 4), directoryDisk = platform::uint16At(record + 6);
  const std::uint16_t entriesHere = platform::uint16At(record + 8), count = platform::uint16At(record + 10);
  const std::uint32_t directorySize = platform::uint32At(record + 12),
                      directoryOffset = platform::uint32At(record + 16);
  // The 20-byte zip64 locator sits directly before the end record.
  if (end >= 20 && signatureAt(&tail[end - 20], 6, 7))
    zip64(zip);
  // All-ones fields mean the real values lie in zip64 records.
  if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF)
    zip64(zip);
  // Only a single-disk archive is read, where this disk's entry count equals the total.
  if (disk != 0 || directoryDisk != 0 || entriesHere != count)
    throw FontError(zip.name, platform::Text{GLYPHNICK_TEXT("gamefont", "spans several disks, which is not read")});
  // `endAt` is the end record's offset within the region; the directory must end at or before it.
  const std::uint64_t endAt = zip.length - tailLength + end;
  if (std::uint64_t(directoryOffset) + directorySize > endAt)
    throw FontError(zip.name,
                    platform::Text{GLYPHNICK_TEXT("gamefont", "central directory lies past the end of the file")});
  // The directory size is capped before it is allocated.
  if (directorySize > kLargestZipDirectory)
    throw FontError(zip.name, platform::Text{GLYPHNICK_TEXT("gamefont", "central directory of %1 bytes is too large"),
                                             {std::to_string(directorySize)}});
  // Every entry takes at least 46 bytes, so a count that cannot fit is rejected before reading.
  if (std::uint64_t(count) * kDirectoryEntry > directorySize)
    throw FontError(zip.name,
                    platform::Text{GLYPHNICK_TEXT("gamefont", "claims %1 entries, too many for its central directory"),
                                   {std::to_string(count)}});

  std::vector<std::uint8_t> directory(directorySize);
  readRegion(zip, directoryOffset, directory.data(), directory.size());
  std::vector<ZipEntry> entries;
  entries.reserve(count);
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string which = std::to_string(i);
    // The room test comes first, so signatureAt never reads past the buffer.
    if (directory.size() - at < kDirectoryEntry || !signatureAt(&directory[at], 1, 2))
      throw FontError(
          zip.name,
          platform::Text{GLYPHNICK_TEXT("gamefont", "entry %1 of the central directory is damaged"), {which}});
    const std::uint8_t *raw = &directory[at];
    ZipEntry entry;
    entry.flags = platform::uint16At(raw + 8);
    entry.method = platform::uint16At(raw + 10);
    entry.crc = platform::uint32At(raw + 16);
    entry.compressedSize = platform::uint32At(raw + 20);
    entry.size = platform::uint32At(raw + 24);
    const std::size_t nameLength = platform::uint16At(raw + 28), extraLength = platform::uint16At(raw + 30),
                      commentLength = platform::uint16At(raw + 32);
    const std::uint16_t startDisk = platform::uint16At(raw + 34);
    entry.localHeader = platform::uint32At(raw + 42);
    // The three lengths are 16-bit, so `next` is bounded and checked against the buffer before
    // use.
    const std::size_t next = at + kDirectoryEntry + nameLength + extraLength + commentLength;
    if (next > directory.size())
      throw FontError(
          zip.name,
          platform::Text{GLYPHNICK_TEXT("gamefont", "entry %1 of the central directory runs past its end"), {which}});
    if (entry.compressedSize == 0xFFFFFFFF || entry.size == 0xFFFFFFFF || entry.localHeader == 0xFFFFFFFF)
      zip64(zip);
    if (startDisk != 0)
      throw FontError(zip.name, platform::Text{GLYPHNICK_TEXT("gamefont", "spans several disks, which is not read")});
    // Each entry's fixed local header and data must lie before the directory; the local name and
    // extra lengths are unknown until readZipEntry reads that header.
    if (entry.localHeader + kLocalHeader + entry.compressedSize > directoryOffset)
      throw FontError(zip.name,
                      platform::Text{GLYPHNICK_TEXT("gamefont", "entry %1 lies past the end of its data"), {which}});
    entry.name.assign(reinterpret_cast<const char *>(raw + kDirectoryEntry), nameLength);
    entries.push_back(std::move(entry));
    at = next;
  }
  return entries;
}

const ZipEntry *findZipEntry(const std::vector<ZipEntry> &entries, const std::string &name) {
  // The lengths are compared before the case-blind comparison, and the first entry in directory
  // order wins.
  for (const ZipEntry &entry : entries)
    if (entry.name.size() == name.size() && platform::equalsIgnoringCase(entry.name, name))
      return &entry;
  return nullptr;
}

std::string readZipEntry(const Region &zip, const ZipEntry &entry, std::size_t largest) {
  // Messages name the entry inside the archive, e.g. "gfx/conchars.tga in id1/fonts.pk3".
  const std::string name = entry.name + " in " + zip.name;
  if (entry.flags & kEncrypted)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "is encrypted")});
  if (entry.method != kStored && entry.method != kDeflated)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "is compressed with %1, which is not read"),
                                         {methodName(entry.method)}});
  // The stated size is checked before allocating; the inflation below then checks that the real
  // output matches it.
  if (entry.size > largest)
    throw FontError(
        name, platform::Text{GLYPHNICK_TEXT("gamefont", "inflates to %1 bytes, more than the %2 a charset may need"),
                             {std::to_string(entry.size), std::to_string(largest)}});
  if (entry.method == kStored && entry.size != entry.compressedSize)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "is stored but gives two sizes")});

  std::array<std::uint8_t, kLocalHeader> local{};
  readRegion(zip, entry.localHeader, local.data(), local.size());
  if (!signatureAt(local.data(), 3, 4))
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has no local header where the directory points")});
  // The data follows the local header's own name and extra fields, whose lengths at bytes 26 and
  // 28 are read here rather than taken from the directory.
  const std::uint64_t dataAt =
      entry.localHeader + kLocalHeader + platform::uint16At(&local[26]) + platform::uint16At(&local[28]);
  const Region data{zip.file, zip.offset + dataAt, entry.compressedSize, name};
  // The data must end inside the archive before anything is read from it.
  if (dataAt + entry.compressedSize > zip.length)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "lies past the end of the file")});

  std::string bytes(entry.size, '\0');
  if (entry.method == kStored) {
    readRegion(data, 0, bytes.data(), bytes.size());
  } else {
    z_stream stream{};
    // Negative window bits make zlib inflate raw deflate data with no zlib header, as a zip stores
    // it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
      throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "cannot be inflated (zlib would not start)")});
    // Its destructor calls inflateEnd on every way out, throws included.
    struct End {
      z_stream &stream;
      ~End() { inflateEnd(&stream); }
    } end{stream};
    // Input is fed in 64 KiB pieces, so memory does not grow with the entry's compressed size.
    std::vector<std::uint8_t> chunk(kInflateChunk);
    // One byte of room past the stated size tells an entry that inflates to more.
    std::uint8_t spare = 0;
    stream.next_out = reinterpret_cast<Bytef *>(bytes.data());
    stream.avail_out = uInt(bytes.size());
    std::uint64_t read = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      if (stream.avail_in == 0) {
        // Input running out before the stream's end means the data is cut short.
        if (read == data.length)
          throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends inside its compressed data")});
        const std::size_t n = std::size_t(std::min<std::uint64_t>(chunk.size(), data.length - read));
        readRegion(data, read, chunk.data(), n);
        read += n;
        stream.next_in = chunk.data();
        stream.avail_in = uInt(n);
      }
      // Once the buffer is full, output moves to the one spare byte; if that fills too and zlib
      // needs room again, the entry is longer than stated. For example, a stated 100 bytes with a
      // 101st puts it in `spare`.
      if (stream.avail_out == 0) {
        if (stream.next_out == &spare + 1)
          throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "inflates past its stated size of %1 bytes"),
                                               {std::to_string(entry.size)}});
        stream.next_out = &spare;
        stream.avail_out = 1;
      }
      status = inflate(&stream, Z_NO_FLUSH);
      // The stream ended but wrote into `spare`, so it gave at least one byte more than stated.
      if (status == Z_STREAM_END && stream.next_out == &spare + 1)
        throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "inflates past its stated size of %1 bytes"),
                                             {std::to_string(entry.size)}});
      if (status != Z_OK && status != Z_STREAM_END)
        throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "has damaged compressed data")});
    }
    // Shorter output is refused as well, e.g. 90 bytes for a stated 100.
    if (stream.total_out != entry.size)
      throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "inflates to %1 bytes, not the %2 it states"),
                                           {std::to_string(stream.total_out), std::to_string(entry.size)}});
  }
  // The CRC covers both stored and inflated entries.
  const auto crc = crc32(0L, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size()));
  if (crc != entry.crc)
    throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "fails its CRC check")});
  return bytes;
}

} // namespace gamefont
