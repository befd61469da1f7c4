/*
 * Shows a bitmap stretched over the whole widget without smoothing, and emits a left click as a
 * point when both press and release land on it. loadFromFile reads the file through BinaryFile and
 * decodes it; setPicture keeps the image with a pixmap made from it and repaints.
 */
#include "platform/ImageControl.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {}

QImage ImageControl::readBitmapFile(const std::string &path) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  QByteArray bytes;
  char chunk[4096];
  // Reads to the end in 4096-byte chunks, since readSome gives 0 only there.
  for (std::size_t n; (n = file.readSome(chunk, sizeof chunk)) > 0;)
    bytes.append(chunk, static_cast<qsizetype>(n));
  file.close();

  QImage decoded;
  // The BM signature is checked first, so no other format Qt can decode gets through.
  if (!bytes.startsWith("BM") || !decoded.loadFromData(bytes, "BMP"))
    throw AppError("Bitmap image is not valid", path);
  return decoded;
}

void ImageControl::loadFromFile(const std::string &path) { setPicture(readBitmapFile(path)); }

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
  // The flag is cleared on every release, so a press never counts for a later release.
  const bool wasPressed = std::exchange(pressed_, false);
  const QPoint position = event->position().toPoint();
  if (wasPressed && event->button() == Qt::LeftButton && rect().contains(position))
    emit clicked(position);
}

} // namespace platform
