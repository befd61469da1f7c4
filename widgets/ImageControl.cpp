// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageControl.h"

#include "charset/CharsetLayout.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/OwnPicture.h"
#include "widgets/WholePixels.h"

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
  const bool resized = picture.size() != picture_.size();
  picture_ = picture;
  shown_ = QPixmap();
  if (resized)
    updateGeometry();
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

void ImageControl::setGlyphSize(std::optional<charset::GlyphSize> size) {
  glyphSize_ = size;
  updateGeometry();
  update();
}

charset::GlyphSize ImageControl::glyphSize() const {
  if (glyphSize_)
    return *glyphSize_;
  if (picture_.isNull())
    return {};
  return {std::max(1, picture_.width() / columns_), std::max(1, picture_.height() / rows_)};
}

charset::PixelGrid ImageControl::pixelGrid() const {
  return charset::pixelGrid(scale_, devicePixelRatioF(), cellGrid_, glyphSize());
}

void ImageControl::alignTo(const QWidget *anchor, QPoint deviceOffset) {
  anchor_ = anchor;
  anchorOffset_ = deviceOffset;
  update();
}

QSize ImageControl::sizeHint() const {
  const charset::Size size = charset::glyphsSize(columns_, rows_, pixelGrid());
  return {size.width, size.height};
}

// At a fractional screen scaling the control may start inside a device pixel: the picture starts
// on the next whole one.
QPointF ImageControl::pictureOrigin() const {
  const qreal ratio = devicePixelRatioF();
  const QPointF own = mapTo(window(), QPointF(0, 0)) * ratio;
  const QPointF anchor = (anchor_ ? anchor_->mapTo(window(), QPointF(0, 0)) : mapTo(window(), QPointF(0, 0))) * ratio;
  const QPointF start = QPointF(std::ceil(anchor.x() - 1e-6), std::ceil(anchor.y() - 1e-6)) + anchorOffset_;
  return (start - own) / ratio;
}

const QPixmap &ImageControl::shownAt(QSize deviceSize) {
  if (shown_.size() != deviceSize) {
    shown_ = QPixmap::fromImage(nearestScaled(picture_, deviceSize));
  }
  return shown_;
}

void ImageControl::paintEvent(QPaintEvent *) {
  if (picture_.isNull())
    return;
  const charset::PixelGrid grid = pixelGrid();
  const int cellWidth = grid.cellWidth(), cellHeight = grid.cellHeight();
  const QPixmap &shown = shownAt(QSize(columns_ * cellWidth, rows_ * cellHeight));
  QPainter painter(this);
  // Device pixels from here on, from a whole one: every glyph pixel covers whole ones.
  painter.scale(1 / grid.ratio, 1 / grid.ratio);
  painter.translate(pictureOrigin() * grid.ratio);
  if (grid.gap == 0)
    return painter.drawPixmap(0, 0, shown);
  const charset::CellBounds last = charset::cellDevicePixels({columns_ - 1, rows_ - 1}, grid);
  painter.fillRect(0, 0, last.left + cellWidth, last.top + cellHeight, palette().color(QPalette::Mid));
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const charset::CellBounds at = charset::cellDevicePixels({column, row}, grid);
      painter.drawPixmap(at.left, at.top, shown, column * cellWidth, row * cellHeight, cellWidth, cellHeight);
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
