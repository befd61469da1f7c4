// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageControl.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {}

namespace {

// The most bytes a BMP file of `size` pixels can need: file header, the largest information
// header with its three colour masks, a full palette, and rows of 32-bit pixels.
qsizetype largestBitmapFile(QSize size) {
  const qsizetype row = static_cast<qsizetype>(size.width()) * 4;
  return 14 + 124 + 12 + 256 * 4 + row * size.height();
}

[[noreturn]] void notABitmap(const std::string &path) { throw platform::AppError("Bitmap image is not valid", path); }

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
  shown_ = QPixmap::fromImage(picture_);
  update();
}

void ImageControl::paintEvent(QPaintEvent *) {
  if (shown_.isNull())
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawPixmap(rect(), shown_);
}

void ImageControl::mousePressEvent(QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }

void ImageControl::mouseReleaseEvent(QMouseEvent *event) {
  const bool wasPressed = std::exchange(pressed_, false);
  const QPoint position = event->position().toPoint();
  if (wasPressed && event->button() == Qt::LeftButton && rect().contains(position))
    emit clicked(position);
}

} // namespace widgets
