// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/PictureScale.h"
#include "preview/PreviewStrip.h"

#include <QObject>

class QAction;
class QBoxLayout;
class QGridLayout;
class QMainWindow;
class QWidget;

namespace Ui {
class TForm1;
}

namespace picker {
class CharsetPicture;
}

namespace preview {
class StripArea;
}

namespace app {

// The main window's controls in layouts, in the design's places and order, and the one zoom
// scale of the character-set picture and the strip: the largest whole scale the window holds
// when it is resized, one step up or down by View's Zoom In and Zoom Out with the window
// following, the default by Actual Size, never so large that the window leaves the screen.
// The scale and the cell grid are remembered.
class WindowScale : public QObject {
  Q_OBJECT

public:
  WindowScale(QMainWindow &window, Ui::TForm1 &ui, const preview::PreviewStrip::Cells &cells);

  int scale() const { return scale_; }
  // Sizes the window for the remembered scale, once its controls hold their texts.
  void start();
  void zoomIn();
  void zoomOut();
  void actualSize();
  void showCellGrid(bool shown);
  // The font shown changed: glyphs of another size make the window follow.
  void fontChanged();
  // Puts a panel below the status line; the window grows to show it, at a smaller scale where
  // the screen has no room for it at this one.
  void addBelow(QWidget *panel);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void arrange(const preview::PreviewStrip::Cells &cells);
  // Sets the scale of the picture and the strip; the layouts follow.
  void apply(int scale);
  // Sets the scale and makes the window the size it needs, where the screen holds it.
  void zoomTo(int scale);
  // Whether the window, as large as its controls need now, fits the screen it is on.
  bool fitsOnScreen() const;
  void keepOnScreen();
  // Logical pixels beside the strip under the picture: its labels.
  int besideStrip() const;
  void followResize();
  // The largest scale whose controls the window's `size` holds, whatever the scale now; the
  // scale stays as it was.
  int fittingScale(QSize size);
  // The window may not be made smaller than its controls at the smallest scale.
  void keepWholeControls();
  QSize neededSize() const;
  charset::GlyphSize glyphSize() const;
  void enableItems();
  // Writes the scale to the preferences when it is not the one there.
  void storeScale();

  QMainWindow &window_;
  Ui::TForm1 &ui_;
  preview::StripArea *stripArea_ = nullptr;
  QBoxLayout *below_ = nullptr;
  QGridLayout *stripRow_ = nullptr;
  int scale_ = 0;
  int storedScale_ = 0;
  bool cellGrid_ = false;
  charset::GlyphSize glyphSize_;
  // Scales tried one by one to measure the controls: no resize follows them.
  bool measuring_ = false;
};

} // namespace app
