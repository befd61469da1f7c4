// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CharsetFace.h"

#include "charset/CharsetLayout.h"
#include "gamefont/FontError.h"
#include "gamefont/GlyphSheet.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>
#include <unordered_map>

namespace app {

namespace {

// A pixel laid over black: what the console shows of it.
std::array<int, 3> overBlack(const std::uint8_t *rgba) {
  return {rgba[0] * rgba[3] / 255, rgba[1] * rgba[3] / 255, rgba[2] * rgba[3] / 255};
}

class NearestColour {
public:
  explicit NearestColour(const charset::RgbPalette &palette) : palette_(palette) {}

  std::uint8_t operator()(int r, int g, int b) {
    // Nearly black is the background, as index 0 is.
    if (r + g + b < 24)
      return 0;
    const std::uint32_t key = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
    if (const auto known = found_.find(key); known != found_.end())
      return known->second;
    std::uint8_t best = 1;
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
      const long dr = r - palette_[3 * i], dg = g - palette_[3 * i + 1], db = b - palette_[3 * i + 2];
      const long distance = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || distance < bestDistance)
        bestDistance = distance, best = std::uint8_t(i);
    }
    return found_[key] = best;
  }

private:
  const charset::RgbPalette &palette_;
  std::unordered_map<std::uint32_t, std::uint8_t> found_;
};

} // namespace

QImage charsetPicture(const gamefont::RgbaImage &image, const charset::RgbPalette &palette) {
  const int glyphWidth = image.width / 16, glyphHeight = image.height / 16;
  QImage picture(charset::kColumns * glyphWidth, charset::kRows * glyphHeight, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (const gamefont::GlyphCell &cell : gamefont::glyphCells())
    for (int y = 0; y < glyphHeight; ++y) {
      auto *line = reinterpret_cast<QRgb *>(picture.scanLine(cell.row * glyphHeight + y)) + cell.column * glyphWidth;
      for (int x = 0; x < glyphWidth; ++x) {
        const auto [r, g, b] =
            overBlack(image.pixel(cell.glyphColumn * glyphWidth + x, cell.glyphRow * glyphHeight + y));
        line[x] = qRgb(r, g, b);
      }
    }
  QList<QRgb> colours;
  for (std::size_t i = 0; i < 256; ++i)
    colours << qRgb(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  picture.setColorTable(colours);
  return picture;
}

charset::GlyphPixels reducedGlyphTable(const gamefont::RgbaImage &image, const charset::RgbPalette &palette) {
  using charset::kCellSize;
  const int glyphWidth = image.width / 16, glyphHeight = image.height / 16;
  NearestColour nearest(palette);
  charset::GlyphPixels table;
  for (const gamefont::GlyphCell &cell : gamefont::glyphCells()) {
    const int left = cell.glyphColumn * glyphWidth, top = cell.glyphRow * glyphHeight;
    for (int oy = 0; oy < kCellSize; ++oy)
      for (int ox = 0; ox < kCellSize; ++ox) {
        // The block of glyph pixels this one of 8 x 8 covers; at least one.
        const int x0 = ox * glyphWidth / kCellSize, y0 = oy * glyphHeight / kCellSize;
        const int x1 = std::max(x0 + 1, (ox + 1) * glyphWidth / kCellSize);
        const int y1 = std::max(y0 + 1, (oy + 1) * glyphHeight / kCellSize);
        int sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) {
            const auto colour = overBlack(image.pixel(left + x, top + y));
            for (int c = 0; c < 3; ++c)
              sum[c] += colour[std::size_t(c)];
          }
        const int n = (x1 - x0) * (y1 - y0);
        table.set(kCellSize * cell.column + ox, kCellSize * cell.row + oy, nearest(sum[0] / n, sum[1] / n, sum[2] / n));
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
    throw gamefont::FontError(name, "not a PNG or JPEG picture");
  // A compressed picture can claim any size in a few bytes: checked before decoding.
  const QSize size = reader.size();
  gamefont::checkCharsetSides(name, size.width(), size.height());
  QImage decoded;
  if (!reader.read(&decoded))
    throw gamefont::FontError(name, "damaged picture (" + reader.errorString().toStdString() + ")");
  decoded = decoded.convertToFormat(QImage::Format_RGBA8888);
  gamefont::checkCharsetSides(name, decoded.width(), decoded.height());
  gamefont::RgbaImage image = gamefont::blankImage(decoded.width(), decoded.height());
  for (int y = 0; y < decoded.height(); ++y)
    std::memcpy(image.pixel(0, y), decoded.constScanLine(y), std::size_t(decoded.width()) * 4);
  return image;
}

} // namespace app
