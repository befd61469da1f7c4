// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageControl.h"

#include "charset/CharsetLayout.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/OwnPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace widgets {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

namespace {

// The most bytes a BMP file of `size` pixels can need: file header, the largest information
// header with its three colour masks, a full palette, and rows of 32-bit pixels.
qsizetype largestBitmapFile(QSize size) {
  const qsizetype row = static_cast<qsizetype>(size.width()) * 4;
  return 14 + 124 + 12 + 256 * 4 + row * size.height();
}

[[noreturn]] void notABitmap(const std::string &path) { throw platform::AppError(platform::kNotAValidPicture, path); }

} // namespace

QImage ImageControl::readBitmapFile(const std::string &path, QSize largest) {
  auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
  const qsizetype limit = largestBitmapFile(largest);
  // One byte past the limit tells a file that is too large without reading the rest of it.
  QByteArray bytes(limit + 1, Qt::Uninitialized);
  bytes.resize(static_cast<qsizetype>(file.readSome(bytes.data(), static_cast<std::size_t>(bytes.size()))));
  file.close();
  if (bytes.size() > limit || !bytes.startsWith("BM"))
    notABitmap(path);

  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "BMP");
  // A compressed picture can claim any size in a few bytes: check before decoding.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > largest.width() || size.height() > largest.height())
    notABitmap(path);
  QImage decoded;
  if (!reader.read(&decoded))
    notABitmap(path);
  return decoded;
}

void ImageControl::loadFromFile(const std::string &path, QSize largest) { setPicture(readBitmapFile(path, largest)); }

void ImageControl::setPicture(const QImage &picture) {
  picture_ = picture;
  shown_ = QPixmap();
  update();
}

void ImageControl::setGlyphs(int columns, int rows) {
  columns_ = std::max(1, columns);
  rows_ = std::max(1, rows);
  updateGeometry();
  update();
}

void ImageControl::setScale(int scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  updateGeometry();
  update();
}

void ImageControl::setCellGrid(bool shown) {
  if (shown == cellGrid_)
    return;
  cellGrid_ = shown;
  updateGeometry();
  update();
}

charset::PixelGrid ImageControl::pixelGrid() const {
  return charset::pixelGrid(scale_, devicePixelRatioF(), cellGrid_);
}

QSize ImageControl::sizeHint() const {
  const charset::Size size = charset::glyphsSize(columns_, rows_, pixelGrid());
  return {size.width, size.height};
}

// At a fractional screen scaling the control may start inside a device pixel: the picture starts
// on the next whole one.
QPointF ImageControl::pictureOrigin() const {
  const qreal ratio = devicePixelRatioF();
  const QPointF device = mapTo(window(), QPointF(0, 0)) * ratio;
  return QPointF(std::ceil(device.x() - 1e-6) - device.x(), std::ceil(device.y() - 1e-6) - device.y()) / ratio;
}

const QPixmap &ImageControl::shownAt(QSize deviceSize) {
  if (shown_.size() != deviceSize) {
    // A picture that the size holds a whole number of times is enlarged pixel for pixel; a
    // charset with larger glyphs than the scale gives is reduced, and only then smoothed.
    const bool whole = deviceSize.width() % picture_.width() == 0 && deviceSize.height() % picture_.height() == 0;
    shown_ = QPixmap::fromImage(
        picture_.scaled(deviceSize, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation));
  }
  return shown_;
}

void ImageControl::paintEvent(QPaintEvent *) {
  if (picture_.isNull())
    return;
  const charset::PixelGrid grid = pixelGrid();
  const int cell = charset::kCellSize * grid.pixel;
  const QPixmap &shown = shownAt(QSize(columns_ * cell, rows_ * cell));
  QPainter painter(this);
  // Device pixels from here on, from a whole one: every glyph pixel covers whole ones.
  painter.scale(1 / grid.ratio, 1 / grid.ratio);
  painter.translate(pictureOrigin() * grid.ratio);
  if (grid.gap == 0)
    return painter.drawPixmap(0, 0, shown);
  const charset::CellBounds last = charset::cellDevicePixels({columns_ - 1, rows_ - 1}, grid);
  painter.fillRect(0, 0, last.left + cell, last.top + cell, palette().color(QPalette::Mid));
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const charset::CellBounds at = charset::cellDevicePixels({column, row}, grid);
      painter.drawPixmap(at.left, at.top, shown, column * cell, row * cell, cell, cell);
    }
}

void ImageControl::mousePressEvent(QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }

void ImageControl::mouseReleaseEvent(QMouseEvent *event) {
  const bool wasPressed = std::exchange(pressed_, false);
  const QPoint position = event->position().toPoint();
  if (wasPressed && event->button() == Qt::LeftButton && rect().contains(position))
    emit clicked(position);
}

} // namespace widgets
