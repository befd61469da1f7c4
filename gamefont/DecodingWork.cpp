// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/DecodingWork.h"

#include "gamefont/FontError.h"
#include "gamefont/RgbaImage.h"

#include <array>
#include <cstdint>
#include <zlib.h>

namespace gamefont {

namespace {

std::uint8_t byteAt(const std::string &bytes, std::size_t at) { return std::uint8_t(bytes[at]); }

std::uint32_t big32At(const std::string &bytes, std::size_t at) {
  return std::uint32_t(byteAt(bytes, at)) << 24 | std::uint32_t(byteAt(bytes, at + 1)) << 16 |
         std::uint32_t(byteAt(bytes, at + 2)) << 8 | std::uint32_t(byteAt(bytes, at + 3));
}

// Counts the JPEG's scans, marker by marker, the coded data of each passed over up to the next
// marker that is not a restart.
void checkJpeg(const std::string &bytes, const std::string &name) {
  int scans = 0;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (byteAt(bytes, at) != 0xFF)
      return; // damaged: the decoder says so
    const std::uint8_t marker = byteAt(bytes, at + 1);
    at += 2;
    if (marker == 0xFF) {
      --at; // fill byte
      continue;
    }
    if (marker == 0xD9)
      return;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
      continue;
    if (at + 2 > bytes.size())
      return;
    at += std::size_t(byteAt(bytes, at)) << 8 | byteAt(bytes, at + 1);
    if (marker != 0xDA)
      continue;
    if (++scans > kMostJpegScans)
      throw FontError(
          name,
          platform::Text{GLYPHNICK_TEXT("gamefont", "is a JPEG of more than %1 scans, which Glyphnick does not decode"),
                         {std::to_string(kMostJpegScans)}});
    while (at + 1 < bytes.size()) {
      const std::uint8_t next = byteAt(bytes, at + 1);
      if (byteAt(bytes, at) == 0xFF && next != 0 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
        break;
      ++at;
    }
  }
}

// The bytes a PNG's rows inflate to: each row a filter byte and its pixels, for each of the
// seven passes of an interlaced one.
std::uint64_t pngRowBytes(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel, bool interlaced) {
  const auto rows = [&](std::uint64_t w, std::uint64_t h) {
    return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
  };
  if (!interlaced)
    return rows(width, height);
  constexpr std::array<int, 7> startX{0, 4, 0, 2, 0, 1, 0}, startY{0, 0, 4, 0, 2, 0, 1};
  constexpr std::array<int, 7> stepX{8, 8, 4, 4, 2, 2, 1}, stepY{8, 8, 8, 4, 4, 2, 2};
  std::uint64_t total = 0;
  for (std::size_t pass = 0; pass < 7; ++pass)
    total += rows((width + std::uint64_t(stepX[pass] - startX[pass]) - 1) / std::uint64_t(stepX[pass]),
                  (height + std::uint64_t(stepY[pass] - startY[pass]) - 1) / std::uint64_t(stepY[pass]));
  return total;
}

// Inflates the PNG's pixel data, the inflated bytes counted and dropped, no further than one
// chunk past what its rows need.
void checkPng(const std::string &bytes, const std::string &name) {
  std::size_t at = 8;
  std::uint64_t needed = 0;
  bool started = false;
  z_stream stream{};
  struct End {
    z_stream &stream;
    bool &started;
    ~End() {
      if (started)
        inflateEnd(&stream);
    }
  } end{stream, started};
  std::array<Bytef, 64 * 1024> sink{};
  while (at + 12 <= bytes.size()) {
    const std::uint64_t length = big32At(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    const std::size_t data = at + 8;
    if (length > bytes.size() - data)
      return; // cut short: the decoder says so
    at = data + std::size_t(length) + 4;
    if (type == "IHDR" && length >= 13) {
      const std::uint32_t width = big32At(bytes, data), height = big32At(bytes, data + 4);
      checkCharsetSides(name, long(width), long(height));
      const unsigned depth = byteAt(bytes, data + 8), colour = byteAt(bytes, data + 9);
      const unsigned channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
      needed = pngRowBytes(width, height, channels * depth, byteAt(bytes, data + 12) == 1);
    } else if (type == "IDAT") {
      if (needed == 0)
        return; // no header before the pixels: the decoder says so
      if (!started) {
        if (inflateInit(&stream) != Z_OK)
          return;
        started = true;
      }
      stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data() + data));
      stream.avail_in = uInt(length);
      while (stream.avail_in > 0) {
        stream.next_out = sink.data();
        stream.avail_out = uInt(sink.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (std::uint64_t(stream.total_out) > needed)
          throw FontError(
              name,
              platform::Text{GLYPHNICK_TEXT("gamefont", "has pixel data that inflates past the %1 bytes its rows need"),
                             {std::to_string(needed)}});
        if (status != Z_OK)
          return;
      }
    } else if (type == "IEND") {
      return;
    }
  }
}

} // namespace

void checkDecodingWork(const std::string &bytes, const std::string &name) {
  if (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8)
    checkJpeg(bytes, name);
  else if (bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0)
    checkPng(bytes, name);
}

} // namespace gamefont
