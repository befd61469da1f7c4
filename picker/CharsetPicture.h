// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"
#include "engine/Family.h"
#include "picker/FoundCells.h"
#include "widgets/ImageControl.h"

#include <optional>

class QHelpEvent;

namespace picker {

// The character-set picture the nick is picked from, by mouse or by keyboard: both end in
// `activated`. It outlines the glyph under the pointer, shows a focus cell while it has the
// focus, tells in a tooltip what a glyph is, and shows itself to assistive technology as a table
// of glyphs.
class CharsetPicture : public widgets::ImageControl {
  Q_OBJECT

public:
  explicit CharsetPicture(QWidget *parent = nullptr);

  // The cell with a code under the pointer, if any.
  std::optional<charset::Cell> hoveredCell() const { return hovered_; }
  // The cell Enter or Space picks; always one with a code.
  charset::Cell focusCell() const { return focus_; }
  // Moves the focus cell; a cell without a code is refused.
  void setFocusCell(charset::Cell cell);
  // Picks a cell with a code as Enter does on the focus cell.
  void activate(charset::Cell cell);
  // The cell under a point of the widget, with a code or not, at the scale drawn; none outside
  // the picture. The one hit-test of the picture: clicks, hover, tooltips and tests use it.
  std::optional<charset::Cell> cellAt(QPointF position) const;
  // Where a cell lies in the widget: the pixels cellAt gives it.
  QRect cellRect(charset::Cell cell) const;
  // The cells a search found, outlined until the next search; none clears them.
  void showFound(FoundCells found);
  const FoundCells &found() const { return found_; }
  // The family whose refusals the tooltips warn of.
  void setFamily(engine::Family family) { family_ = family; }
  engine::Family family() const { return family_; }
  // Where the font drawn came from and why it is the one, as the tooltips end with it; empty
  // for none.
  void setFontSource(const QString &source) { fontSource_ = source; }
  const QString &fontSource() const { return fontSource_; }

signals:
  // A cell was chosen: clicked, or picked by Enter or Space on the focus cell or by assistive
  // technology's press. Only a click can choose a cell without a code.
  void activated(charset::Cell cell);

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  std::optional<charset::Cell> codedCellAt(QPointF position) const;
  void pickAt(QPoint position);
  // Moves the focus cell and leaves the column that vertical steps aim for alone.
  void moveFocusTo(charset::Cell cell);
  void setHovered(std::optional<charset::Cell> cell);
  void showToolTip(QHelpEvent *event);

  std::optional<charset::Cell> hovered_;
  FoundCells found_;
  charset::Cell focus_{0, 0};
  // The column vertical steps aim for, kept across rows too short to hold it.
  int wantedColumn_ = 0;
  engine::Family family_ = engine::Family::NetQuake;
  QString fontSource_;
};

} // namespace picker
