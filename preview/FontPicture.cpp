// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/FontPicture.h"

#include <QList>
#include <cstring>

namespace preview {

// The palette is flat bytes, three per entry in red, green, blue order, so entry 2 is read from
// bytes 6, 7 and 8.
QList<QRgb> colourTable(const charset::RgbPalette &palette) {
  QList<QRgb> colours;
  for (std::size_t i = 0; i < charset::kPaletteEntries; ++i)
    colours << qRgb(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  return colours;
}

// In an Indexed8 picture each pixel byte is an index into this colour table. Rows are copied one
// scanline at a time because QImage pads each scanline to a multiple of four bytes, so the source
// rows of kPictureWidth bytes need not line up with the image's own memory.
QImage fontPicture(const charset::GlyphPixels &table, const charset::RgbPalette &palette) {
  QImage picture(charset::kPictureWidth, charset::kPictureHeight, QImage::Format_Indexed8);
  picture.setColorTable(colourTable(palette));
  const std::vector<std::uint8_t> rows = charset::rowsFromTop(table);
  for (int y = 0; y < charset::kPictureHeight; ++y)
    std::memcpy(picture.scanLine(y), rows.data() + std::size_t(y) * charset::kPictureWidth,
                std::size_t(charset::kPictureWidth));
  return picture;
}

// Entries beyond the picture's colour table stay zero, colours past kPaletteEntries are ignored,
// and alpha is dropped.
charset::RgbPalette paletteOf(const QImage &picture) {
  charset::RgbPalette palette{};
  const QList<QRgb> colours = picture.colorTable();
  for (std::size_t i = 0; i < charset::kPaletteEntries && i < std::size_t(colours.size()); ++i) {
    const QRgb colour = colours[qsizetype(i)];
    palette[3 * i] = std::uint8_t(qRed(colour));
    palette[3 * i + 1] = std::uint8_t(qGreen(colour));
    palette[3 * i + 2] = std::uint8_t(qBlue(colour));
  }
  return palette;
}

} // namespace preview
