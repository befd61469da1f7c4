// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ScratchImage.h"

#include "charset/CharsetLayout.h"
#include "platform/AppError.h"

#include <QList>
#include <cstring>

namespace preview {

QImage scratchImage(const scratch::ScratchPicture &picture) {
  if (picture.size() != scratch::kScratchPicture.fileSize())
    throw platform::AppError(platform::kNotAValidPicture, scratch::kScratchFile);
  const auto *bytes = reinterpret_cast<const uchar *>(picture.data());
  // The palette is stored blue, green, red and a spare byte; a BMP reader shows it opaque.
  QList<QRgb> colours(static_cast<qsizetype>(charset::kPaletteEntries));
  for (std::size_t i = 0; i < charset::kPaletteEntries; ++i) {
    const uchar *entry = bytes + charset::kPaletteOffset + 4 * i;
    colours[static_cast<qsizetype>(i)] = qRgb(entry[2], entry[1], entry[0]);
  }
  const int width = scratch::kScratchPicture.width;
  const int height = scratch::kScratchPicture.height;
  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorTable(colours);
  // Stored bottom row first, rows without padding.
  for (int y = 0; y < height; ++y)
    std::memcpy(image.scanLine(height - 1 - y), bytes + charset::kPixelDataOffset + std::size_t(y) * width,
                static_cast<std::size_t>(width));
  return image;
}

} // namespace preview
