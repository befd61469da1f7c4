// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphTable.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <vector>

namespace charset {

// Reads the column-major table row by row into kPictureWidth x kPictureHeight bytes, 128 x 120 =
// 15360.
std::vector<std::uint8_t> rowsFromTop(const GlyphPixels &table) {
  std::vector<std::uint8_t> rows;
  rows.reserve(kPictureWidth * kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      rows.push_back(table.at(x, y));
  return rows;
}

void loadGlyphTable(GlyphPixels &table, const std::string &path) {
  using platform::BinaryFile;
  auto file = BinaryFile::openOwnFileNoFollow(path, BinaryFile::Access::Read);
  // Pixels are taken to start at kPixelDataOffset whatever the headers say.
  file.skip(kPixelDataOffset);

  std::vector<std::uint8_t> rows(kPictureWidth * kPictureHeight);
  const std::size_t got = file.readSome(rows.data(), rows.size());
  // Store what arrived, as a byte-by-byte reader would have before running short.
  for (std::size_t i = 0; i < got; ++i) {
    // The file stores rows bottom-up, so file row 0 lands at y 119. For example, byte 130 is file
    // row 1, x 2, and is stored at y 118.
    const int fileRow = static_cast<int>(i / kPictureWidth);
    const int x = static_cast<int>(i % kPictureWidth);
    table.set(x, kPictureHeight - 1 - fileRow, rows[i]);
  }
  // A short read throws only after the bytes that arrived are stored, so the table keeps the
  // partial rows.
  if (got != rows.size())
    throw platform::IoError(platform::kReadBeyondEnd, path);
  file.close();
}

} // namespace charset
