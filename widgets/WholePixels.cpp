// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WholePixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace widgets {

QImage nearestScaled(const QImage &picture, QSize size) {
  if (picture.isNull() || size.isEmpty())
    return {};
  // 32-bit formats, so that each scan line can be read and written as QRgb values.
  const QImage from = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QImage to(size, from.format());
  const qint64 fromWidth = from.width(), fromHeight = from.height();
  std::vector<int> columns(std::size_t(size.width()));
  for (int x = 0; x < size.width(); ++x)
    columns[std::size_t(x)] = int(x * fromWidth / size.width());
  int lastRow = -1;
  for (int y = 0; y < size.height(); ++y) {
    const int row = int(y * fromHeight / size.height());
    auto *line = reinterpret_cast<QRgb *>(to.scanLine(y));
    // Rows that fall on the same source row copy the line just made instead of looking it up
    // again.
    if (row == lastRow) {
      std::copy_n(reinterpret_cast<const QRgb *>(to.constScanLine(y - 1)), size.width(), line);
      continue;
    }
    const auto *source = reinterpret_cast<const QRgb *>(from.constScanLine(row));
    for (int x = 0; x < size.width(); ++x)
      line[x] = source[columns[std::size_t(x)]];
    lastRow = row;
  }
  return to;
}

int wholeDevicePixels(int scale, double ratio) {
  // A ratio that is zero, negative, NaN or infinite counts as 1.
  if (!(ratio > 0) || !std::isfinite(ratio))
    ratio = 1;
  // Scale 3 at ratio 1.25 gives 3 device pixels; the small epsilon keeps a product just under a
  // whole number from losing one, and there is always at least 1.
  return std::max(1, int(std::floor(scale * ratio + 1e-9)));
}

void drawOnDevicePixels(QPainter &painter, QPointF at, const QImage &picture) {
  // Whatever the painter's transformation, from the widget's place in its window to the screen's
  // scaling: the picture starts where that puts `at`, moved on to a whole device pixel.
  const QTransform toDevice = painter.deviceTransform();
  const QPointF device = toDevice.map(at);
  // The tolerance keeps a point already on a whole device pixel, give or take rounding, where it
  // is.
  const QPointF start(std::ceil(device.x() - 1e-6), std::ceil(device.y() - 1e-6));
  painter.save();
  // The device transform becomes a plain move to start: one picture pixel per device pixel,
  // unscaled.
  painter.setWorldTransform(QTransform::fromTranslate(start.x(), start.y()) * toDevice.inverted() *
                            painter.worldTransform());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, picture);
  painter.restore();
}

} // namespace widgets
