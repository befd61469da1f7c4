// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

namespace widgets {

// Shows a picture stretched to the control's size, pixel for pixel (never smoothed), and keeps
// its own copy, so later changes to the file it came from do not show.
class ImageControl : public QWidget {
  Q_OBJECT

public:
  explicit ImageControl(QWidget *parent = nullptr);

  // Reads a BMP file of at most `largest` pixels each way; fails with the file's I/O error or
  // "Bitmap image is not valid". No more is read than a picture of that size can need, and a
  // larger picture is never decoded.
  static QImage readBitmapFile(const std::string &path, QSize largest);
  // Loads a BMP file; fails as readBitmapFile does.
  void loadFromFile(const std::string &path, QSize largest);
  void setPicture(const QImage &picture);
  const QImage &picture() const { return picture_; }
  bool hasPicture() const { return !picture_.isNull(); }

signals:
  // A left click released over the control, at its position within the control.
  void clicked(QPoint position);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  QImage picture_;
  QPixmap shown_;
  bool pressed_ = false;
};

} // namespace widgets
