#include "preview/ScratchGlyph.h"

#include "platform/BinaryFile.h"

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

void patchScratchPixels(const GlyphBytes &pixels, const std::string &path) {
  using platform::BinaryFile;
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::ReadWrite);
  file.skip(charset::kPixelDataOffset);
  // Read the old pixels first: a file too short to hold them fails here instead of growing.
  GlyphBytes old{};
  file.read(old.data(), old.size());
  file.seek(static_cast<long long>(charset::kPixelDataOffset));
  file.write(pixels.data(), pixels.size());
  file.close();
}

void WriteScratchGlyph(const charset::GlyphPixels &table, int column, int row, const std::string &path) {
  patchScratchPixels(glyphBytes(table, column, row), path);
}

void BlankScratchGlyph(const std::string &path) { patchScratchPixels(GlyphBytes{}, path); }

} // namespace preview
