// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PixelChecks.h"

#include <QWidget>

namespace testing_support {

// Grabbed at the device pixel ratio and made RGB32, so each scan line can be read as QRgb values.
QImage devicePixels(QWidget &window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QPointF deviceOrigin(const QWidget &widget) {
  // mapTo works in logical pixels; scaling by the ratio can leave a fraction, such as 7.5 at ratio
  // 1.5.
  return widget.mapTo(widget.window(), QPointF(0, 0)) * widget.devicePixelRatioF();
}

::testing::AssertionResult showsExactly(const QImage &shown, QPoint at, const QImage &source, QSize size) {
  const QImage from = source.convertToFormat(QImage::Format_RGB32);
  // Checked first so the scan-line reads below never leave the image.
  if (!QRect(QPoint(0, 0), shown.size()).contains(QRect(at, size)))
    return ::testing::AssertionFailure() << size.width() << "x" << size.height() << " at " << at.x() << "," << at.y()
                                         << " is not inside the " << shown.width() << "x" << shown.height() << " shown";
  for (int y = 0; y < size.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(at.y() + y)) + at.x();
    // Nearest source row by y times the source height over the target height, in 64 bits: 8 source
    // rows drawn 16 high give row 2 for y = 5.
    const auto *sourceLine =
        reinterpret_cast<const QRgb *>(from.constScanLine(int(qint64(y) * from.height() / size.height())));
    for (int x = 0; x < size.width(); ++x) {
      const QRgb wanted = sourceLine[qint64(x) * from.width() / size.width()];
      // Alpha is masked off; only the colour must match.
      if ((line[x] & RGB_MASK) != (wanted & RGB_MASK))
        return ::testing::AssertionFailure() << "device pixel " << x << "," << y << " of " << size.width() << "x"
                                             << size.height() << " from " << at.x() << "," << at.y() << " is #"
                                             << std::hex << (line[x] & RGB_MASK) << ", not #" << (wanted & RGB_MASK);
    }
  }
  return ::testing::AssertionSuccess();
}

} // namespace testing_support
