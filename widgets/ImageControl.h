// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/PictureScale.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <string>

namespace widgets {

// Shows a picture of `columns` x `rows` glyphs at a whole zoom scale from its top left: every
// pixel of the picture a whole block of device pixels at any screen scaling, never smoothed.
// The glyphs' size is the picture's: 8 x 8, or a charset's own.
// It keeps its own copy, so later changes to the file it came from do not show.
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

  void setGlyphs(int columns, int rows);
  // Draws the picture as glyphs of this size, whatever its own: cells of one strip are alike
  // while some hold a font's larger glyph and others an 8 x 8 blank.
  void setGlyphSize(std::optional<charset::GlyphSize> size);
  void setScale(int scale);
  int scale() const { return scale_; }
  // Thin lines between the glyphs.
  void setCellGrid(bool shown);
  bool cellGrid() const { return cellGrid_; }
  // How the glyphs are drawn on the screen the control is on now.
  charset::PixelGrid pixelGrid() const;
  // Where the picture's top left lies in the control: on a whole device pixel.
  QPointF pictureOrigin() const;
  // Controls side by side draw their pictures edge to edge at any screen scaling: this one starts
  // `deviceOffset` device pixels from the first whole device pixel of `anchor`'s top left.
  void alignTo(const QWidget *anchor, QPoint deviceOffset);
  QSize sizeHint() const override;

signals:
  // A left click released over the control, at its position within the control.
  void clicked(QPoint position);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  // The picture at its drawn size in device pixels, made again when that size changes.
  const QPixmap &shownAt(QSize deviceSize);

  charset::GlyphSize glyphSize() const;

  QImage picture_;
  QPixmap shown_;
  std::optional<charset::GlyphSize> glyphSize_;
  const QWidget *anchor_ = nullptr;
  QPoint anchorOffset_;
  int columns_ = 1;
  int rows_ = 1;
  int scale_ = 1;
  bool cellGrid_ = false;
  bool pressed_ = false;
};

} // namespace widgets
