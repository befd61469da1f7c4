// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CharsetFace.h"

#include "charset/CharsetLayout.h"
#include "gamefont/FontError.h"
#include "gamefont/GlyphSheet.h"

#include <QBuffer>
#include <QImageReader>
#include <array>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace app {

namespace {

// A pixel laid over black: what the console shows of it.
std::array<int, 3> overBlack(const std::uint8_t *rgba) {
  return {rgba[0] * rgba[3] / 255, rgba[1] * rgba[3] / 255, rgba[2] * rgba[3] / 255};
}

class NearestColour {
public:
  explicit NearestColour(const charset::RgbPalette &palette) {
    for (std::size_t i = 0; i < palette.size(); ++i)
      palette_[i] = palette[i];
  }

  std::uint8_t operator()(int r, int g, int b) {
    // Nearly black is the background, as index 0 is.
    if (r + g + b < 24)
      return 0;
    const std::uint32_t key = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
    if (const auto known = found_.find(key); known != found_.end())
      return known->second;
    // The first of the nearest; an exact match ends the search.
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < 256 && bestDistance > 0; ++i) {
      const int dr = r - palette_[3 * i], dg = g - palette_[3 * i + 1], db = b - palette_[3 * i + 2];
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance)
        bestDistance = distance, best = i;
    }
    return found_[key] = std::uint8_t(best);
  }

private:
  std::array<int, 768> palette_{};
  std::unordered_map<std::uint32_t, std::uint8_t> found_;
};

} // namespace

QImage charsetPicture(const gamefont::RgbaImage &image, const charset::RgbPalette &palette) {
  const int glyphWidth = image.width / 16, glyphHeight = image.height / 16;
  QImage picture(charset::kColumns * glyphWidth, charset::kRows * glyphHeight, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (const gamefont::GlyphCell &cell : gamefont::glyphCells())
    for (int y = 0; y < glyphHeight; ++y) {
      const std::uint8_t *from = image.pixel(cell.glyphColumn * glyphWidth, cell.glyphRow * glyphHeight + y);
      auto *line = reinterpret_cast<QRgb *>(picture.scanLine(cell.row * glyphHeight + y)) + cell.column * glyphWidth;
      for (int x = 0; x < glyphWidth; ++x, from += 4) {
        const auto [r, g, b] = overBlack(from);
        line[x] = qRgb(r, g, b);
      }
    }
  QList<QRgb> colours;
  for (std::size_t i = 0; i < 256; ++i)
    colours << qRgb(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  picture.setColorTable(colours);
  return picture;
}

charset::GlyphPixels reducedGlyphTable(const QImage &picture, const charset::RgbPalette &palette) {
  using charset::kCellSize;
  const int glyphWidth = picture.width() / charset::kColumns, glyphHeight = picture.height() / charset::kRows;
  NearestColour nearest(palette);
  charset::GlyphPixels table;
  // Each cell's glyph is already laid over black in the picture; a cell without a code is black
  // and stays index 0.
  for (int row = 0; row < charset::kRows * kCellSize; ++row) {
    // The rows of glyph pixels this row of 8 x 8 covers; at least one.
    const int oy = row % kCellSize, top = row / kCellSize * glyphHeight;
    const int y0 = top + oy * glyphHeight / kCellSize;
    const int y1 = std::max(y0 + 1, top + (oy + 1) * glyphHeight / kCellSize);
    for (int column = 0; column < charset::kColumns * kCellSize; ++column) {
      const int ox = column % kCellSize, left = column / kCellSize * glyphWidth;
      const int x0 = left + ox * glyphWidth / kCellSize;
      const int x1 = std::max(x0 + 1, left + (ox + 1) * glyphWidth / kCellSize);
      int sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
          sum[0] += qRed(line[x]);
          sum[1] += qGreen(line[x]);
          sum[2] += qBlue(line[x]);
        }
      }
      const int n = (x1 - x0) * (y1 - y0);
      table.set(column, row, nearest(sum[0] / n, sum[1] / n, sum[2] / n));
    }
  }
  return table;
}

gamefont::RgbaImage decodeCharsetImage(const std::string &bytes, const std::string &name) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();
  if (format != "png" && format != "jpeg" && format != "jpg")
    throw gamefont::FontError(name, platform::Text{GLYPHNICK_TEXT("app", "not a PNG or JPEG picture")});
  // A compressed picture can claim any size in a few bytes: checked before decoding.
  const QSize size = reader.size();
  gamefont::checkCharsetSides(name, size.width(), size.height());
  QImage decoded;
  if (!reader.read(&decoded))
    throw gamefont::FontError(
        name, platform::Text{GLYPHNICK_TEXT("app", "damaged picture (%1)"), {reader.errorString().toStdString()}});
  // In place: no second picture of the same size.
  decoded.convertTo(QImage::Format_RGBA8888);
  gamefont::checkCharsetSides(name, decoded.width(), decoded.height());
  gamefont::RgbaImage image = gamefont::blankImage(decoded.width(), decoded.height());
  for (int y = 0; y < decoded.height(); ++y)
    std::memcpy(image.pixel(0, y), decoded.constScanLine(y), std::size_t(decoded.width()) * 4);
  return image;
}

} // namespace app
