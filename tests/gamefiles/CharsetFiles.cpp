// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles/CharsetFiles.h"

#include "gamefiles/GameFiles.h"

#include <stdexcept>
#include <zlib.h>

namespace testing_support {

namespace {

// Builds charset pictures (TGA, PNG, PCX, a bare progressive JPEG) and zip archives byte by byte
// in memory. Every picture takes its pixels from charsetPixel, so a decoder's output can be
// compared with fixtureCharsetPixels. Little-endian writers (add16, add32, put16) serve TGA, PCX
// and zip; addBig32 and addChunk serve PNG. zlib supplies raw deflate for zip entries,
// zlib-wrapped compression for PNG data, and CRC-32 for both formats. zipEndRecord and
// zipDirectoryEntry read offsets back out of a built zip so tests can change chosen fields.
void add16(std::string &bytes, unsigned value) {
  bytes += char(value & 0xFF);
  bytes += char(value >> 8 & 0xFF);
}
// Low 16 bits first, then the high 16, giving a little-endian 32-bit number.
void add32(std::string &bytes, std::uint32_t value) {
  add16(bytes, value & 0xFFFF);
  add16(bytes, value >> 16);
}

// A negative window size makes deflate write raw data with no zlib header or trailer, the form zip
// method 8 stores. The output is sized by deflateBound so one Z_FINISH call has room for
// everything.
std::string deflated(const std::string &data) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&stream, uLong(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef *>(out.data());
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A big-endian 32-bit number, as PNG writes its lengths and sizes.
void addBig32(std::string &bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes += char(value >> shift & 0xFF);
}

// A PNG chunk: length, type, data, and the CRC of type and data.
void addChunk(std::string &bytes, const std::string &type, const std::string &data) {
  addBig32(bytes, std::uint32_t(data.size()));
  const std::string typed = type + data;
  bytes += typed;
  // The CRC covers the type and the data but not the length.
  addBig32(bytes, std::uint32_t(crc32(0L, reinterpret_cast<const Bytef *>(typed.data()), uInt(typed.size()))));
}

} // namespace

Rgba charsetPixel(int x, int y, int glyph, int seed) {
  // code is the glyph's index in the 16 x 16 grid, gx and gy the pixel within it: with glyph 8,
  // pixel (19, 10) is in glyph 1 * 16 + 2 = 18 at (3, 2).
  const int code = (y / glyph) * 16 + x / glyph, gx = x % glyph, gy = y % glyph;
  // A checkerboard shifted by code and seed clears every other pixel; for the example, (3 + 2 + 18
  // + 0) % 2 = 1, so it is clear.
  if ((gx + gy + code + seed) % 2)
    return {0, 0, 0, 0};
  // Red holds the glyph's code, so pixels of different glyphs never match; the other channels wrap
  // to 8 bits.
  return {std::uint8_t(code), std::uint8_t(gx * 7 + gy * 3 + seed), std::uint8_t(200 - gy * glyph - gx), 255};
}

std::vector<Rgba> fixtureCharsetPixels(int glyph, int seed) {
  std::vector<Rgba> pixels;
  for (int y = 0; y < 16 * glyph; ++y)
    for (int x = 0; x < 16 * glyph; ++x)
      pixels.push_back(charsetPixel(x, y, glyph, seed));
  return pixels;
}

std::string tgaFile(int glyph, int type, bool topFirst, int seed) {
  const int side = 16 * glyph;
  // The 18-byte TGA header has no image ID and no colour map. Byte 2 is the image type, 12 and 14
  // the width and height, 16 the 32 bits a pixel.
  std::string bytes(18, '\0');
  bytes[2] = char(type);
  put16(bytes, 12, unsigned(side));
  put16(bytes, 14, unsigned(side));
  bytes[16] = 32;
  // The low bits give 8 bits of alpha; 0x20 sets the origin at the top-left.
  bytes[17] = char(8 | (topFirst ? 0x20 : 0));
  std::vector<std::string> pixels;
  for (int row = 0; row < side; ++row) {
    // Bottom first writes row y = side - 1 as the file's first row.
    const int y = topFirst ? row : side - 1 - row;
    for (int x = 0; x < side; ++x) {
      const Rgba p = charsetPixel(x, y, glyph, seed);
      // TGA keeps each pixel as blue, green, red, alpha.
      pixels.push_back({char(p.b), char(p.g), char(p.r), char(p.a)});
    }
  }
  // Type 2 is written raw; any other type gets the run-length packets below.
  if (type == 2) {
    for (const auto &p : pixels)
      bytes += p;
    return bytes;
  }
  // Runs of equal pixels as run packets, the rest as raw packets, 128 at most a packet.
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t run = 1;
    while (i + run < pixels.size() && run < 128 && pixels[i + run] == pixels[i])
      ++run;
    if (run > 1) {
      // The high bit marks a run packet, the low seven bits hold the count minus one: a run of 128
      // gives 0xFF, then the pixel once.
      bytes += char(0x80 | (run - 1));
      bytes += pixels[i];
      i += run;
      continue;
    }
    std::size_t raw = 1;
    // A raw packet stops before any pixel that starts a pair of equal pixels, so that pair can
    // begin a run: for A B C C the raw packet is A B, and C C becomes a run of 2.
    while (i + raw < pixels.size() && raw < 128 &&
           !(i + raw + 1 < pixels.size() && pixels[i + raw] == pixels[i + raw + 1]))
      ++raw;
    // A raw header has its high bit clear and the count minus one, followed by that many pixels.
    bytes += char(raw - 1);
    for (std::size_t k = 0; k < raw; ++k)
      bytes += pixels[i + k];
    i += raw;
  }
  return bytes;
}

std::string jpegOfScans(int scans) {
  // Start, a progressive frame of 16 x 16 grey pixels, the scans, end.
  std::string bytes = std::string("\xFF\xD8\xFF\xC2\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 15);
  // Every scan adds 11 bytes to the 15-byte start and the 2-byte end: 3 scans give 50 bytes.
  for (int i = 0; i < scans; ++i)
    bytes += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\x2A", 11);
  return bytes + "\xFF\xD9";
}

std::string pngFile(int glyph, int seed, std::size_t extraZeros) {
  const int side = 16 * glyph;
  std::string header;
  addBig32(header, std::uint32_t(side));
  addBig32(header, std::uint32_t(side));
  header += std::string{8, 6, 0, 0, 0}; // 8 bits a channel, RGBA, deflate, no filter choice, not interlaced
  // Each row: filter type 0 (none), then its pixels.
  std::string rows;
  // Each row is one filter byte plus four bytes a pixel.
  rows.reserve(std::size_t(side) * (std::size_t(side) * 4 + 1));
  for (int y = 0; y < side; ++y) {
    rows += '\0';
    for (int x = 0; x < side; ++x) {
      const Rgba p = charsetPixel(x, y, glyph, seed);
      rows += {char(p.r), char(p.g), char(p.b), char(p.a)};
    }
  }
  // The zeros come after all the rows, so the data inflates to more than the IHDR size calls for.
  rows.append(extraZeros, '\0');
  // compress2 writes a zlib-wrapped stream, the form PNG's IDAT needs; all of it goes into one
  // IDAT chunk.
  uLongf packedSize = compressBound(uLong(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(rows.data()),
                uLong(rows.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("compress2");
  packed.resize(packedSize);
  std::string bytes = "\x89PNG\r\n\x1A\n";
  addChunk(bytes, "IHDR", header);
  addChunk(bytes, "IDAT", packed);
  addChunk(bytes, "IEND", "");
  return bytes;
}

std::string pcxFile(const std::vector<std::uint8_t> &indices, int width, int height, const std::string &palette) {
  // The 128-byte PCX header: maker byte 10, version 5, encoding 1 (run-length), 8 bits a pixel.
  // Bytes 8 and 10 hold the last column and row, so width - 1 and height - 1; byte 65 holds one
  // plane, 66 the bytes per line.
  std::string bytes(128, '\0');
  bytes[0] = 10;
  bytes[1] = 5;
  bytes[2] = 1;
  bytes[3] = 8;
  put16(bytes, 8, unsigned(width - 1));
  put16(bytes, 10, unsigned(height - 1));
  bytes[65] = 1;
  put16(bytes, 66, unsigned(width));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width;) {
      const std::uint8_t value = indices[std::size_t(y * width + x)];
      int run = 1;
      // Runs stop at a row's end and at 63, the largest count that fits in the low six bits.
      while (x + run < width && run < 63 && indices[std::size_t(y * width + x + run)] == value)
        ++run;
      // A lone value of 192 or more is written as a run of one, since a bare byte with both top
      // bits set reads as a count: 200 becomes 0xC1 then 200.
      if (run > 1 || value >= 192)
        bytes += char(192 | run);
      bytes += char(value);
      x += run;
    }
  // The byte 12 marks the 256-colour palette that follows the image data.
  bytes += char(12);
  return bytes + palette;
}

std::string zipFile(const std::vector<ZipItem> &items) {
  std::string bytes, directory;
  for (const ZipItem &item : items) {
    // The CRC and the uncompressed size describe item.data; only the compressed size describes
    // what is stored.
    const std::string stored = item.deflated ? deflated(item.data) : item.data;
    const auto crc =
        std::uint32_t(crc32(0L, reinterpret_cast<const Bytef *>(item.data.data()), uInt(item.data.size())));
    const std::uint32_t offset = std::uint32_t(bytes.size());
    const unsigned method = item.deflated ? 8 : 0;
    // Local header: version 20, no flags, the method, zero time and date, CRC, stored size, full
    // size, name length, no extra field, then the name and data.
    bytes += "PK\x03\x04";
    add16(bytes, 20);
    add16(bytes, 0);
    add16(bytes, method);
    add32(bytes, 0);
    add32(bytes, crc);
    add32(bytes, std::uint32_t(stored.size()));
    add32(bytes, std::uint32_t(item.data.size()));
    add16(bytes, unsigned(item.name.size()));
    add16(bytes, 0);
    bytes += item.name + stored;

    // Central entry: the same fields after a made-by version, then comment length, disk,
    // attributes and the local header's offset.
    directory += "PK\x01\x02";
    add16(directory, 20);
    add16(directory, 20);
    add16(directory, 0);
    add16(directory, method);
    add32(directory, 0);
    add32(directory, crc);
    add32(directory, std::uint32_t(stored.size()));
    add32(directory, std::uint32_t(item.data.size()));
    add16(directory, unsigned(item.name.size()));
    add32(directory, 0); // extra and comment lengths
    add32(directory, 0); // disk, internal attributes
    add32(directory, 0); // external attributes
    add32(directory, offset);
    directory += item.name;
  }
  // End record: zero for both disk numbers, the entry count twice, the directory's size and start,
  // and no comment.
  const std::uint32_t directoryOffset = std::uint32_t(bytes.size());
  bytes += directory;
  bytes += "PK\x05\x06";
  add32(bytes, 0);
  add16(bytes, unsigned(items.size()));
  add16(bytes, unsigned(items.size()));
  add32(bytes, std::uint32_t(directory.size()));
  add32(bytes, directoryOffset);
  add16(bytes, 0);
  return bytes;
}

// The last end-record signature in the zip, or npos if there is none.
std::size_t zipEndRecord(const std::string &zip) { return zip.rfind("PK\x05\x06"); }

std::size_t zipDirectoryEntry(const std::string &zip, std::size_t n) {
  // Offset 16 of the end record holds where the central directory starts.
  std::size_t at = std::size_t(get32(zip, zipEndRecord(zip) + 16));
  for (std::size_t i = 0; i < n; ++i) {
    const auto length = [&](std::size_t offset) {
      return std::size_t(std::uint8_t(zip[at + offset])) | std::size_t(std::uint8_t(zip[at + offset + 1])) << 8;
    };
    // Each entry is 46 fixed bytes plus its name, extra field and comment, whose lengths sit at
    // offsets 28, 30 and 32.
    at += 46 + length(28) + length(30) + length(32);
  }
  return at;
}

// Writes into bytes that already exist, so bytes must reach offset + 1.
void put16(std::string &bytes, std::size_t offset, unsigned value) {
  bytes[offset] = char(value & 0xFF);
  bytes[offset + 1] = char(value >> 8 & 0xFF);
}

} // namespace testing_support
