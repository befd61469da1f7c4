/*
 * Gives the scratch picture's palette the font's colours by turning each red, green, blue entry
 * into the bitmap's blue, green, red and spare bytes, and writes them in place only when they
 * differ. The stored palette is read through a read-only open first, so an unchanged file is never
 * opened for writing.
 */
#include "preview/ScratchPalette.h"

#include "platform/BinaryFile.h"

namespace preview {

namespace {
using charset::kPaletteEntries;
using charset::kPaletteOffset;
// Each bitmap palette entry takes four bytes against the font palette's three.
constexpr std::size_t kPaletteBytes = 4 * kPaletteEntries;
} // namespace

void patchScratchPalette(const charset::RgbPalette &palette, const std::string &path) {
  std::array<std::uint8_t, kPaletteBytes> wanted{};
  for (std::size_t i = 0; i < kPaletteEntries; ++i) {
    // Entry i holds red, green and blue at 3i to 3i + 2 and is stored blue first; for i = 1, byte
    // 4 takes palette[5], byte 5 palette[4], byte 6 palette[3], and byte 7 stays 0.
    wanted[4 * i] = palette[3 * i + 2];
    wanted[4 * i + 1] = palette[3 * i + 1];
    wanted[4 * i + 2] = palette[3 * i];
  }
  using platform::BinaryFile;
  std::array<std::uint8_t, kPaletteBytes> old{};
  auto reading = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  reading.skip(kPaletteOffset);
  reading.read(old.data(), old.size());
  reading.close();
  // A scratch picture that already has it is left alone, even when it is read-only.
  if (old == wanted)
    return;
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::ReadWrite);
  file.seek(static_cast<long long>(kPaletteOffset));
  file.write(wanted.data(), wanted.size());
  file.close();
}

} // namespace preview
