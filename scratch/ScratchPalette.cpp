// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch/ScratchPalette.h"

#include <algorithm>

namespace scratch {

namespace {
using charset::kPaletteEntries;
using charset::kPaletteOffset;
constexpr std::size_t kPaletteBytes = 4 * kPaletteEntries;
} // namespace

void patchScratchPalette(const charset::RgbPalette &palette, const std::string &path) {
  std::array<std::uint8_t, kPaletteBytes> wanted{};
  for (std::size_t i = 0; i < kPaletteEntries; ++i) {
    // The palette holds three bytes per entry in red, green, blue order, and the file holds four
    // in blue, green, red order. The fourth byte stays zero from `wanted{}`.
    wanted[4 * i] = palette[3 * i + 2];
    wanted[4 * i + 1] = palette[3 * i + 1];
    wanted[4 * i + 2] = palette[3 * i];
  }
  using platform::BinaryFile;
  std::string bytes;
  // Opened for reading only to compare, so a matching read-only file never fails.
  auto reading = openScratchPicture(path, BinaryFile::Access::Read, bytes);
  reading.close();
  // A scratch picture that already has it is left alone, even when it is read-only.
  if (std::equal(wanted.begin(), wanted.end(), bytes.begin() + kPaletteOffset,
                 [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
    return;
  // The second open checks the picture again, but it leaves the file at the pixels, so the seek
  // goes back to the palette.
  auto file = openScratchPicture(path, BinaryFile::Access::ReadWrite, bytes);
  file.seek(static_cast<long long>(kPaletteOffset));
  file.write(wanted.data(), wanted.size());
  file.close();
}

} // namespace scratch
