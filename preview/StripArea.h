// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/PictureScale.h"
#include "preview/PreviewStrip.h"

#include <QWidget>

namespace preview {

class StripView;

// Holds the strip's 15 cells side by side at one zoom scale with the strip view laid over them,
// and takes the size they need. Assistive technology meets only the strip view, a text holding
// the nick: the cells behind it are pictures of the same characters.
class StripArea : public QWidget {
  Q_OBJECT

public:
  explicit StripArea(QWidget *parent = nullptr);

  // The cells and the view, children of this area, placed at the scale from now on.
  void setStrip(const PreviewStrip::Cells &cells, StripView *view);
  void setScale(int scale);
  // The size of the font's glyphs, which every cell takes.
  void setGlyphSize(charset::GlyphSize size);
  int scale() const { return scale_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

private:
  void placeCells();

  PreviewStrip::Cells cells_{};
  StripView *view_ = nullptr;
  int scale_ = 2;
  charset::GlyphSize glyphSize_;
};

} // namespace preview
