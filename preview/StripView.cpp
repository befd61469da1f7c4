// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/StripView.h"

#include "charset/CodeText.h"
#include "preview/PreviewStrip.h"
#include "preview/SelectionHighlight.h"
#include "preview/StripAccessible.h"
#include "widgets/ImageControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMargins>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace preview {

namespace {
// Room between the cells and the frame around them.
constexpr int kFrameMargin = 3;
// The cursor's mark above the frame: a triangle pointing down at the boundary between two cells,
// its rows 8, 6, 4 and 2 pixels wide, a pixel clear of the frame. Nothing of it covers a cell.
constexpr int kCaretRows = 4;
constexpr int kCaretWidth = 2 * kCaretRows;
constexpr int kCaretGap = 1;
constexpr int kAboveFrame = kCaretRows + kCaretGap;
// The mark is wider than the frame's margin: at either end it reaches past the frame's side.
constexpr int kSideMargin = kCaretWidth / 2;

// A glyph without ink shows only the colour of palette index 0, as a blank cell does.
bool isBlankGlyph(const QImage &glyph) {
  if (glyph.format() != QImage::Format_Indexed8 || glyph.colorCount() == 0)
    return false;
  const QList<QRgb> colours = glyph.colorTable();
  for (int y = 0; y < glyph.height(); ++y) {
    const uchar *line = glyph.constScanLine(y);
    for (int x = 0; x < glyph.width(); ++x)
      if (line[x] >= colours.size() || colours[line[x]] != colours[0])
        return false;
  }
  return true;
}
} // namespace

StripView::StripView(QWidget *parent) : QWidget(parent) {
  installStripAccessible();
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setAccessibleName(tr("Nick Preview"));
}

void StripView::setStrip(PreviewStrip *strip) {
  strip_ = strip;
  fitOverCells();
  strip_->editor().observe([this] { followStrip(); });
  announcedText_ = text();
  paintedCursor_ = strip_->editor().cursor();
}

QMargins StripView::marginsAroundCells() {
  return {kSideMargin, kFrameMargin + kAboveFrame, kSideMargin, kFrameMargin};
}

void StripView::fitOverCells() {
  if (!strip_)
    return;
  QRect cells;
  for (const widgets::ImageControl *cell : strip_->cells())
    cells |= cell->geometry();
  setGeometry(cells.marginsAdded(marginsAroundCells()));
  raise();
}

QString StripView::text() const {
  QString shown;
  if (!strip_)
    return shown;
  const nick::NickString &nick = strip_->editor().nick();
  for (int i = 0; i < nick.length(); ++i)
    shown += QChar(static_cast<char16_t>(charset::lookAlikeCharacter(nick[i])));
  return shown;
}

int StripView::cursorPosition() const { return strip_ ? strip_->editor().cursor() : 0; }

void StripView::setCursorPosition(int position) {
  if (strip_)
    strip_->placeCursor(position);
}

std::pair<int, int> StripView::selection() const {
  if (!strip_)
    return {0, 0};
  const nick::Range selected = strip_->editor().selection();
  return {selected.start, selected.end};
}

void StripView::setSelection(int anchor, int cursor) {
  if (!strip_)
    return;
  strip_->placeCursor(anchor);
  strip_->selectTo(cursor);
}

QRect StripView::cellRect(int i) const {
  if (!strip_ || i < 0 || i >= nick::NickString::kCapacity)
    return {};
  return strip_->cells()[static_cast<std::size_t>(i)]->geometry().translated(-pos());
}

int StripView::positionAt(QPoint point) const {
  const QRect first = cellRect(0);
  if (first.isEmpty())
    return 0;
  // Cells may reach a little over their neighbours where the screen's scaling is not whole.
  const int last = nick::NickString::kCapacity - 1;
  const double pitch = double(cellRect(last).left() - first.left()) / last;
  const int nearest = int(std::lround((point.x() - first.left()) / pitch));
  return std::clamp(nearest, 0, strip_->editor().nick().length());
}

QRect StripView::cellsRect() const { return cellRect(0) | cellRect(nick::NickString::kCapacity - 1); }

QRect StripView::frameRect() const {
  return cellsRect().adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

QRect StripView::caretRect(int cursor) const {
  const QRect cells = cellsRect();
  const int boundary = cursor < nick::NickString::kCapacity ? cellRect(cursor).left() : cells.right() + 1;
  return QRect(boundary - kCaretWidth / 2, frameRect().top() - kAboveFrame, kCaretWidth, kCaretRows);
}

QRect StripView::cellsOf(int start, int end) const {
  QRect cells;
  for (int i = std::max(start, 0); i < std::min(end, int(nick::NickString::kCapacity)); ++i)
    cells |= cellRect(i);
  return cells;
}

void StripView::followStrip() {
  // Only the cursor's mark, above the cells, and the cells whose selection changed: the cells
  // that change repaint themselves, and with them whatever this control draws over them.
  const int cursor = strip_->editor().cursor();
  if (cursor != paintedCursor_)
    update(caretRect(paintedCursor_) | caretRect(cursor));
  paintedCursor_ = cursor;
  const nick::Range selected = strip_->editor().selection();
  const bool selectionMoved = selected.start != paintedSelectionStart_ || selected.end != paintedSelectionEnd_;
  if (selectionMoved) {
    update(cellsOf(paintedSelectionStart_, paintedSelectionEnd_));
    update(cellsOf(selected.start, selected.end));
  }
  paintedSelectionStart_ = selected.start;
  paintedSelectionEnd_ = selected.end;

  const QString now = text();
  if (QAccessible::isActive()) {
    if (now != announcedText_) {
      QAccessibleTextUpdateEvent update(this, 0, announcedText_, now);
      QAccessible::updateAccessibility(&update);
    }
    QAccessibleTextCursorEvent moved(this, cursorPosition());
    QAccessible::updateAccessibility(&moved);
    if (selectionMoved) {
      QAccessibleTextSelectionEvent selection(this, selected.start, selected.end);
      QAccessible::updateAccessibility(&selection);
    }
  }
  announcedText_ = now;
}

// The mark is drawn once for each colour and then copied: a click repaints it every time.
const QPixmap &StripView::caretPicture() {
  const QColor highlight = palette().color(QPalette::Highlight);
  if (caretPicture_.isNull() || caretColour_ != highlight) {
    QImage picture(kCaretWidth, kCaretRows, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int row = 0; row < kCaretRows; ++row)
      for (int x = row; x < kCaretWidth - row; ++x)
        picture.setPixelColor(x, row, highlight);
    caretPicture_ = QPixmap::fromImage(picture);
    caretColour_ = highlight;
  }
  return caretPicture_;
}

// A dot on the baseline tells a blank character, such as a space, from an empty cell.
QRect StripView::blankMark(int i) const {
  const QRect cell = cellRect(i);
  const int pixel = cell.width() / 8;
  return QRect(cell.left() + 3 * pixel, cell.top() + 6 * pixel, pixel, pixel);
}

bool StripView::marksBlank(int i) const {
  return i < strip_->editor().nick().length() && isBlankGlyph(strip_->cells()[static_cast<std::size_t>(i)]->picture());
}

void StripView::paintEvent(QPaintEvent *event) {
  // Every cell that repaints repaints this control above it: draw only what the repainted region
  // reaches, and nothing at all where it reaches nothing of ours. The region, not its bounding
  // rectangle: a cell and the cursor's mark repaint together without the frame between them.
  if (!strip_)
    return;
  const QRegion &area = event->region();
  const QRect frame = frameRect();
  const QRect edges[] = {{frame.left(), frame.top(), frame.width(), 1},
                         {frame.left(), frame.bottom(), frame.width(), 1},
                         {frame.left(), frame.top(), 1, frame.height()},
                         {frame.right(), frame.top(), 1, frame.height()}};
  const bool drawFrame =
      std::any_of(std::begin(edges), std::end(edges), [&](const QRect &edge) { return area.intersects(edge); });
  const QRect caret = caretRect(cursorPosition());
  const bool drawCaret = area.intersects(caret);
  std::array<QRect, nick::NickString::kCapacity> marks;
  std::size_t markCount = 0;
  for (int i = 0; i < nick::NickString::kCapacity; ++i)
    if (area.intersects(blankMark(i)) && marksBlank(i))
      marks[markCount++] = blankMark(i);
  const nick::Range selected = strip_->editor().selection();
  const bool drawSelection = area.intersects(cellsOf(selected.start, selected.end));
  if (!drawFrame && !drawCaret && markCount == 0 && !drawSelection)
    return;

  QPainter painter(this);
  if (drawSelection)
    paintSelection(painter, area);
  if (drawFrame) {
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
  }
  QColor faint = palette().color(QPalette::Mid);
  faint.setAlpha(128);
  for (std::size_t i = 0; i < markCount; ++i)
    painter.fillRect(marks[i], faint);
  if (drawCaret)
    painter.drawPixmap(caret.topLeft(), caretPicture());
}

void StripView::paintSelection(QPainter &painter, const QRegion &area) const {
  const nick::Range selected = strip_->editor().selection();
  const QColor highlight = palette().color(QPalette::Highlight);
  for (int i = selected.start; i < selected.end; ++i)
    if (area.intersects(cellRect(i))) {
      const widgets::ImageControl &cell = *strip_->cells()[std::size_t(i)];
      const charset::PixelGrid grid = cell.pixelGrid();
      const QPointF at = QPointF(cellRect(i).topLeft()) + cell.pictureOrigin();
      paintSelectedCell(painter, at, {grid.cellWidth(), grid.cellHeight()}, cell.picture(), highlight);
    }
}

void StripView::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !strip_)
    return;
  const int position = positionAt(event->position().toPoint());
  if (event->modifiers() & Qt::ShiftModifier)
    strip_->selectTo(position);
  else
    setCursorPosition(position);
}

// A drag over the cells selects from where it started.
void StripView::mouseMoveEvent(QMouseEvent *event) {
  if (!(event->buttons() & Qt::LeftButton) || !strip_)
    return;
  const int position = positionAt(event->position().toPoint());
  if (position != cursorPosition())
    strip_->selectTo(position);
}

void StripView::keyPressEvent(QKeyEvent *event) {
  if (!strip_)
    return QWidget::keyPressEvent(event);
  const int cursor = cursorPosition();
  const nick::Range selected = strip_->editor().selection();
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  std::optional<int> to;
  switch (event->key()) {
  case Qt::Key_Left:
    // Without Shift, Left and Right go to the selection's own ends first.
    to = extend || selected.empty() ? cursor - 1 : selected.start;
    break;
  case Qt::Key_Right:
    to = extend || selected.empty() ? cursor + 1 : selected.end;
    break;
  case Qt::Key_Home:
    to = 0;
    break;
  case Qt::Key_End:
    to = nick::NickString::kCapacity;
    break;
  default:
    // Typed characters, BackSpace and Delete are the main window's, wherever the focus is.
    return QWidget::keyPressEvent(event);
  }
  if (extend)
    strip_->selectTo(*to);
  else
    setCursorPosition(*to);
}

void StripView::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  update();
}

void StripView::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  update();
}

} // namespace preview
