// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <utility>

namespace preview {

class PreviewStrip;

// The preview strip as one control laid over its 15 cells: a frame, the cursor as a mark above the
// frame pointing between two cells, a faint dot in each cell of the nick whose glyph is blank, the
// selection under the selected glyphs, and the cursor and selection keys and drags. It draws
// nothing over a glyph's ink, so the cells show every glyph exactly; its accessible text reads
// what the strip holds.
class StripView : public QWidget {
  Q_OBJECT

public:
  explicit StripView(QWidget *parent = nullptr);

  // Takes its place over the strip's cells and follows every change of the nick and the cursor.
  void setStrip(PreviewStrip *strip);
  // Takes its place over the strip's cells again, after they moved.
  void fitOverCells();
  // Room this control takes around the cells: the frame, and the cursor's mark above it.
  static QMargins marginsAroundCells();
  PreviewStrip *strip() const { return strip_; }

  // The nick as text, one character for each glyph.
  QString text() const;
  int cursorPosition() const;
  // Moves the cursor and ends the selection.
  void setCursorPosition(int position);
  // The selected characters, from the first up to the one after the last; equal when none.
  std::pair<int, int> selection() const;
  // Selects from `anchor` to `cursor`, where the cursor goes.
  void setSelection(int anchor, int cursor);
  // Cell i (0 to 14) within this control.
  QRect cellRect(int i) const;
  // The cursor position nearest to a point within this control.
  int positionAt(QPoint point) const;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void followStrip();
  // The cells' area, and the frame around it, within this control.
  QRect cellsRect() const;
  QRect frameRect() const;
  QRect caretRect(int cursor) const;
  const QPixmap &caretPicture();
  QRect blankMark(int i) const;
  bool marksBlank(int i) const;
  // The cells of the characters from `start` up to `end`.
  QRect cellsOf(int start, int end) const;
  void paintSelection(QPainter &painter, const QRegion &area) const;

  PreviewStrip *strip_ = nullptr;
  QString announcedText_;
  int paintedCursor_ = 0;
  int paintedSelectionStart_ = 0;
  int paintedSelectionEnd_ = 0;
  QPixmap caretPicture_;
  QColor caretColour_;
};

} // namespace preview
