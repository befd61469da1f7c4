// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ScratchGlyph.h"

#include "platform/AppError.h"
#include "platform/OwnPicture.h"

namespace preview {

using charset::kCellSize;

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

platform::BinaryFile openScratchPicture(const std::string &path, platform::BinaryFile::Access access,
                                        std::string &bytes) {
  using platform::BinaryFile;
  auto file = BinaryFile::openOwnFileNoFollow(path, access);
  // Enough for the whole picture and one byte to tell a longer file, never more.
  bytes.assign(kScratchPicture.fileSize() + 1, '\0');
  bytes.resize(file.readSome(bytes.data(), bytes.size()));
  // A file too short to hold the pixels fails as reading them would, and never grows.
  if (bytes.size() < kScratchPicture.fileSize())
    throw platform::IoError(platform::kReadBeyondEnd, path);
  // Only our own picture is written to: anything else keeps every byte.
  if (!platform::isOwnPicture(bytes, file.size(), kScratchPicture))
    throw platform::AppError(platform::kNotAValidPicture, path);
  return file;
}

void patchScratchPixels(const GlyphBytes &pixels, const std::string &path) {
  std::string bytes;
  auto file = openScratchPicture(path, platform::BinaryFile::Access::ReadWrite, bytes);
  file.seek(static_cast<long long>(charset::kPixelDataOffset));
  file.write(pixels.data(), pixels.size());
  file.close();
}

void WriteScratchGlyph(const charset::GlyphPixels &table, int column, int row, const std::string &path) {
  patchScratchPixels(glyphBytes(table, column, row), path);
}

void BlankScratchGlyph(const std::string &path) { patchScratchPixels(GlyphBytes{}, path); }

} // namespace preview
