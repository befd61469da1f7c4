// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/CharsetPicture.h"

#include "charset/CharsetLayout.h"
#include "charset/FocusSteps.h"
#include "engine/NameRules.h"
#include "picker/CharsetPictureAccessible.h"
#include "picker/GlyphToolTip.h"
#include "widgets/Translated.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

namespace picker {

namespace {

// Navigation keys map to focus steps; any other key gives no value, and keyPressEvent then ignores
// the event.
std::optional<charset::FocusStep> stepFor(int key) {
  switch (key) {
  case Qt::Key_Left:
    return charset::FocusStep::Left;
  case Qt::Key_Right:
    return charset::FocusStep::Right;
  case Qt::Key_Up:
    return charset::FocusStep::Up;
  case Qt::Key_Down:
    return charset::FocusStep::Down;
  case Qt::Key_Home:
    return charset::FocusStep::RowStart;
  case Qt::Key_End:
    return charset::FocusStep::RowEnd;
  case Qt::Key_PageUp:
    return charset::FocusStep::FirstRow;
  case Qt::Key_PageDown:
    return charset::FocusStep::LastRow;
  default:
    return std::nullopt;
  }
}

// The keys that pick the focus cell, as a click would.
bool picks(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

// Two empty cells count as the same; otherwise column and row must both match.
bool sameCell(std::optional<charset::Cell> a, std::optional<charset::Cell> b) {
  return a.has_value() == b.has_value() && (!a || (a->column == b->column && a->row == b->row));
}

} // namespace

// Mouse tracking lets the hover outline follow the pointer with no button held; clicks go to
// pickAt.
CharsetPicture::CharsetPicture(QWidget *parent) : ImageControl(parent) {
  setGlyphs(charset::kColumns, charset::kRows);
  installCharsetPictureAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  connect(this, &ImageControl::clicked, this, &CharsetPicture::pickAt);
}

// Example: bounds of 10 x 10 become 11 x 11 when the picture origin is not at zero.
QRect CharsetPicture::cellRect(charset::Cell cell) const {
  const charset::CellBounds bounds = charset::cellBounds(cell, pixelGrid());
  // A picture that starts inside a logical pixel reaches a pixel further.
  const int inside = pictureOrigin().isNull() ? 0 : 1;
  return {bounds.left, bounds.top, bounds.width + inside, bounds.height + inside};
}

// The position is made relative to the picture origin before the grid is asked.
std::optional<charset::Cell> CharsetPicture::cellAt(QPointF position) const {
  const QPointF inPicture = position - pictureOrigin();
  return charset::cellAt(inPicture.x(), inPicture.y(), pixelGrid());
}

// Cells with no code count as no cell, so hover and tooltips skip them.
std::optional<charset::Cell> CharsetPicture::codedCellAt(QPointF position) const {
  const auto cell = cellAt(position);
  return cell && charset::CellCode(cell->column, cell->row) ? cell : std::nullopt;
}

// Cells with no code are ignored; the column is kept so that later vertical steps aim back at it.
void CharsetPicture::setFocusCell(charset::Cell cell) {
  if (!charset::CellCode(cell.column, cell.row))
    return;
  wantedColumn_ = cell.column;
  moveFocusTo(cell);
}

// wantedColumn_ is left alone, so Up and Down keep aiming at the column last chosen. Only the old
// and new focus cells are repainted and announced, and only while the widget has keyboard focus.
void CharsetPicture::moveFocusTo(charset::Cell cell) {
  if (sameCell(cell, focus_))
    return;
  if (hasFocus())
    update(cellRect(focus_));
  focus_ = cell;
  if (hasFocus()) {
    update(cellRect(focus_));
    announceFocusCell(this, focus_);
  }
}

// Cells with no code emit nothing.
void CharsetPicture::activate(charset::Cell cell) {
  if (!charset::CellCode(cell.column, cell.row))
    return;
  // Picking the focus cell keeps the column that vertical steps aim for.
  if (!sameCell(cell, focus_))
    setFocusCell(cell);
  emit activated(cell);
}

// A click chooses whatever cell it lands on; the focus cell follows it to a cell with a code, so
// that Enter picks the same glyph again.
void CharsetPicture::pickAt(QPoint position) {
  // This uses cellAt rather than codedCellAt, so a cell with no code is still emitted, while
  // setFocusCell leaves the focus where it was.
  const auto cell = cellAt(position);
  if (!cell)
    return;
  setFocusCell(*cell);
  emit activated(*cell);
}

// Only the cells whose outline changes are repainted, never the whole picture.
void CharsetPicture::setHovered(std::optional<charset::Cell> cell) {
  if (sameCell(cell, hovered_))
    return;
  if (hovered_)
    update(cellRect(*hovered_));
  if (cell)
    update(cellRect(*cell));
  // The cursor changes only between no hovered cell and some hovered cell, not from one cell to
  // the next.
  if (cell.has_value() != hovered_.has_value()) {
    if (cell)
      setCursor(Qt::PointingHandCursor);
    else
      unsetCursor();
  }
  hovered_ = cell;
}

// Old and new found cells are both repainted, so marks that are dropped disappear.
void CharsetPicture::showFound(FoundCells found) {
  for (const charset::Cell &cell : found_.cells)
    update(cellRect(cell));
  found_ = std::move(found);
  for (const charset::Cell &cell : found_.cells)
    update(cellRect(cell));
}

// The found marks go first, then the focus cell and the hover outline on top of them.
void CharsetPicture::paintEvent(QPaintEvent *event) {
  ImageControl::paintEvent(event);
  if (!found_.cells.empty()) {
    QPainter painter(this);
    paintFoundCells(
        painter, found_, [this](charset::Cell cell) { return cellRect(cell); }, palette(), event->region());
  }
  if (!hasFocus() && !hovered_)
    return;
  QPainter painter(this);
  if (hasFocus()) {
    // A tinted cell in a thick frame: the selection of a grid, apart from the hover outline.
    const QRect focusRect = cellRect(focus_);
    QColor tint = palette().color(QPalette::Highlight);
    // A faint tint, 48 of 255, so the glyph stays readable beneath it.
    tint.setAlpha(48);
    painter.fillRect(focusRect, tint);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 2-pixel pen is inset by one pixel so that its stroke stays inside the cell.
    painter.drawRect(QRectF(focusRect).adjusted(1, 1, -1, -1));
  }
  if (hovered_) {
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
    // Shrunk by one pixel so that the 1-pixel outline falls inside the cell's rectangle.
    painter.drawRect(cellRect(*hovered_).adjusted(0, 0, -1, -1));
  }
}

void CharsetPicture::mouseMoveEvent(QMouseEvent *event) {
  setHovered(codedCellAt(event->position()));
  ImageControl::mouseMoveEvent(event);
}

void CharsetPicture::leaveEvent(QEvent *event) {
  setHovered(std::nullopt);
  ImageControl::leaveEvent(event);
}

bool CharsetPicture::event(QEvent *event) {
  // Every tooltip event is taken here, whether or not a tip is shown.
  if (event->type() == QEvent::ToolTip) {
    showToolTip(static_cast<QHelpEvent *>(event));
    return true;
  }
  return ImageControl::event(event);
}

void CharsetPicture::showToolTip(QHelpEvent *event) {
  const auto cell = codedCellAt(event->pos());
  // A cell with no code hides any tip that is showing.
  if (!cell) {
    QToolTip::hideText();
    event->ignore();
    return;
  }
  // The code exists, because codedCellAt has already checked it.
  const auto code = charset::CellCode(cell->column, cell->row);
  QToolTip::showText(event->globalPos(),
                     glyphToolTip(picture(), *cell, *code, widgets::translated(engine::glyphWarning(family_, *code)),
                                  devicePixelRatioF(), fontSource_),
                     this, cellRect(*cell));
}

void CharsetPicture::keyPressEvent(QKeyEvent *event) {
  // Typed characters and shortcuts belong to the main window.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const auto step = stepFor(event->key());
  if (plain && step) {
    const charset::Cell to = charset::stepFocus(focus_, *step, wantedColumn_);
    const bool vertical = *step == charset::FocusStep::Up || *step == charset::FocusStep::Down ||
                          *step == charset::FocusStep::FirstRow || *step == charset::FocusStep::LastRow;
    // Vertical steps keep the wanted column, and horizontal ones reset it to the column they land
    // on.
    if (vertical)
      moveFocusTo(to);
    else
      setFocusCell(to);
    return;
  }
  if (plain && picks(event->key())) {
    activate(focus_);
    return;
  }
  // Ignored keys pass on to the parent widget.
  event->ignore();
}

// Not QWidget's handlers: they repaint the whole picture where one cell changes.
void CharsetPicture::focusInEvent(QFocusEvent *) {
  // Only the focus cell is repainted, and it is announced as focus arrives.
  update(cellRect(focus_));
  announceFocusCell(this, focus_);
}

void CharsetPicture::focusOutEvent(QFocusEvent *) { update(cellRect(focus_)); }

} // namespace picker
