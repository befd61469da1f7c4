// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CharsetFace.h"

#include "gamefont/DecodingWork.h"
#include "gamefont/FontError.h"
#include "preview/FontPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>

namespace app {

QImage charsetPicture(const gamefont::RgbaImage &overBlack, const charset::RgbPalette &palette) {
  QImage picture(overBlack.width, overBlack.height, QImage::Format_RGB32);
  for (int y = 0; y < overBlack.height; ++y) {
    const std::uint8_t *from = overBlack.pixel(0, y);
    auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
    for (int x = 0; x < overBlack.width; ++x, from += 4)
      line[x] = qRgb(from[0], from[1], from[2]);
  }
  picture.setColorTable(preview::colourTable(palette));
  return picture;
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
  if (!size.isValid())
    throw gamefont::FontError(name, platform::Text{GLYPHNICK_TEXT("app", "damaged picture (it ends before its size)")});
  gamefont::checkCharsetSides(name, size.width(), size.height());
  // A few bytes can also unpack to far more work than the sides tell: bounded before decoding.
  gamefont::checkDecodingWork(bytes, name);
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
