// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch/ScratchGlyph.h"

#include "platform/AppError.h"
#include "platform/OwnPicture.h"

namespace scratch {

using charset::kCellSize;

// Walks the cell at `column`, `row` from its bottom row up and each row left to right, so the
// bytes come out in the bitmap's order: the first byte is the cell's bottom-left pixel, and the
// last is its top-right.
GlyphBytes glyphBytes(const charset::GlyphPixels &table, int column, int row) {
  GlyphBytes bytes{};
  std::size_t i = 0;
  for (int gy = kCellSize - 1; gy >= 0; --gy)
    for (int gx = 0; gx < kCellSize; ++gx)
      bytes[i++] = table.at(kCellSize * column + gx, kCellSize * row + gy);
  return bytes;
}

GlyphBytes placeholderGlyph() {
  constexpr std::uint8_t kLightGrey = 15;
  GlyphBytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = (i / kCellSize + i % kCellSize) % 2 == 0 ? kLightGrey : 0;
  return bytes;
}

void fillWithPlaceholders(charset::GlyphPixels &table) {
  const GlyphBytes placeholder = placeholderGlyph();
  for (int y = 0; y < charset::kPictureHeight; ++y)
    for (int x = 0; x < charset::kPictureWidth; ++x)
      table.set(x, y, placeholder[std::size_t(kCellSize * (kCellSize - 1 - y % kCellSize) + x % kCellSize)]);
}

platform::BinaryFile openScratchPicture(const std::string &path, platform::BinaryFile::Access access,
                                        std::string &headers) {
  using platform::BinaryFile;
  auto file = BinaryFile::openOwnFileNoFollow(path, access);
  // The size first: a file too short to hold the pixels fails as reading them would, and never
  // grows; any other size is not our picture.
  const std::uint64_t size = file.size();
  // Checked before any read, so a short file fails as a read past its end.
  if (size < kScratchPicture.fileSize())
    throw platform::IoError(platform::kReadBeyondEnd, path);
  // Reading exactly kPixelDataOffset bytes leaves the file at the first pixel, where
  // patchScratchPixels writes.
  headers.assign(charset::kPixelDataOffset, '\0');
  file.read(headers.data(), headers.size());
  // Only our own picture is written to: anything else keeps every byte.
  if (!platform::isOwnPicture(headers, size, kScratchPicture))
    throw platform::AppError(platform::kNotAValidPicture, path);
  return file;
}

ScratchPicture patchScratchPixels(const GlyphBytes &pixels, const std::string &path) {
  ScratchPicture picture;
  auto file = openScratchPicture(path, platform::BinaryFile::Access::ReadWrite, picture);
  file.write(pixels.data(), pixels.size());
  file.close();
  // The headers read on opening plus the pixels just written give the whole file as it now stands.
  picture.append(pixels.begin(), pixels.end());
  return picture;
}

ScratchPicture WriteScratchGlyph(const charset::GlyphPixels &table, int column, int row, const std::string &path) {
  return patchScratchPixels(glyphBytes(table, column, row), path);
}

ScratchPicture BlankScratchGlyph(const std::string &path) { return patchScratchPixels(GlyphBytes{}, path); }

} // namespace scratch
