#pragma once

#include "nick/NickString.h"

#include <QString>
#include <QWidget>

namespace preview {

class PreviewStrip;

// The preview strip as one control laid over its 15 cells: a frame, the cursor as a bar between
// cells, a faint dot in each cell that holds a space, and the cursor keys. It shows, and its
// accessible text reads, what the strip holds; the cells themselves show the glyphs.
class StripView : public QWidget {
  Q_OBJECT

public:
  explicit StripView(QWidget *parent = nullptr);

  // Takes its place over the strip's cells and follows every change of the nick and the cursor.
  void setStrip(PreviewStrip *strip);
  PreviewStrip *strip() const { return strip_; }

  // The nick as text, one character for each glyph.
  QString text() const;
  int cursorPosition() const;
  void setCursorPosition(int position);
  // Cell i (0 to 14) within this control.
  QRect cellRect(int i) const;
  // The cursor position nearest to a point within this control.
  int positionAt(QPoint point) const;

signals:
  // The nick or the cursor changed.
  void edited();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void followStrip();
  QRect barRect(int cursor) const;
  QRect spaceMark(int i) const;

  PreviewStrip *strip_ = nullptr;
  QString announcedText_;
  nick::NickString paintedNick_;
  int paintedCursor_ = 0;
};

} // namespace preview
