#include "preview/StripView.h"

#include "charset/CodeText.h"
#include "preview/PreviewStrip.h"
#include "preview/StripAccessible.h"
#include "widgets/ImageControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace preview {

namespace {
// Room around the cells for the frame and for the cursor before the first cell.
constexpr int kMargin = 3;
constexpr int kBarWidth = 2;

// A space is blank like the cells beyond the nick, so it gets a mark of its own.
bool isSpace(const nick::NickString &nick, int i) { return i < nick.length() && (nick[i] & 0x7F) == ' '; }
} // namespace

StripView::StripView(QWidget *parent) : QWidget(parent) {
  installStripAccessible();
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setAccessibleName(QStringLiteral("Nick Preview"));
}

void StripView::setStrip(PreviewStrip *strip) {
  strip_ = strip;
  QRect cells;
  for (const widgets::ImageControl *cell : strip_->cells())
    cells |= cell->geometry();
  setGeometry(cells.adjusted(-kMargin, -kMargin, kMargin, kMargin));
  raise();
  strip_->setOnChange([this] { followStrip(); });
  announcedText_ = text();
  paintedNick_ = strip_->editor().nick();
  paintedCursor_ = strip_->editor().cursor();
}

QString StripView::text() const {
  QString readable;
  if (!strip_)
    return readable;
  const nick::NickString &nick = strip_->editor().nick();
  for (int i = 0; i < nick.length(); ++i)
    readable += QChar(static_cast<char16_t>(charset::readableCharacter(nick[i])));
  return readable;
}

int StripView::cursorPosition() const { return strip_ ? strip_->editor().cursor() : 0; }

void StripView::setCursorPosition(int position) {
  if (strip_)
    strip_->placeCursor(position);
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
  const int nearest = int(std::lround(double(point.x() - first.left()) / first.width()));
  return std::clamp(nearest, 0, strip_->editor().nick().length());
}

QRect StripView::barRect(int cursor) const {
  const int x = cursor < nick::NickString::kCapacity ? cellRect(cursor).left() : cellRect(cursor - 1).right() + 1;
  return QRect(x - kBarWidth, 1, kBarWidth, height() - 2);
}

void StripView::followStrip() {
  // Only where the bar was and is, and the marks of spaces that come or go: the cells below
  // repaint with whatever is repainted here. One rectangle keeps the repaint cheap.
  const nick::NickEditor &editor = strip_->editor();
  update(barRect(paintedCursor_) | barRect(editor.cursor()));
  for (int i = 0; i < nick::NickString::kCapacity; ++i)
    if (isSpace(paintedNick_, i) != isSpace(editor.nick(), i))
      update(spaceMark(i));
  paintedNick_ = editor.nick();
  paintedCursor_ = editor.cursor();

  const QString now = text();
  if (QAccessible::isActive()) {
    if (now != announcedText_) {
      QAccessibleTextUpdateEvent update(this, 0, announcedText_, now);
      QAccessible::updateAccessibility(&update);
    }
    QAccessibleTextCursorEvent moved(this, cursorPosition());
    QAccessible::updateAccessibility(&moved);
  }
  announcedText_ = now;
  emit edited();
}

QRect StripView::spaceMark(int i) const {
  const QRect cell = cellRect(i);
  const int pixel = cell.width() / 8;
  return QRect(cell.left() + 3 * pixel, cell.top() + 6 * pixel, pixel, pixel);
}

void StripView::paintEvent(QPaintEvent *event) {
  // Every cell that repaints repaints this control above it: draw only what the repainted area
  // reaches, and nothing at all where it reaches nothing of ours.
  const QRect area = event->rect();
  const bool frame = !rect().adjusted(1, 1, -1, -1).contains(area);
  const QRect bar = strip_ ? barRect(cursorPosition()) : QRect();
  const nick::NickString nick = strip_ ? strip_->editor().nick() : nick::NickString();
  std::array<QRect, nick::NickString::kCapacity> marks;
  std::size_t markCount = 0;
  for (int i = 0; i < nick.length(); ++i)
    if (isSpace(nick, i) && area.intersects(spaceMark(i)))
      marks[markCount++] = spaceMark(i);
  if (!frame && !area.intersects(bar) && markCount == 0)
    return;

  QPainter painter(this);
  if (frame) {
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // A dot on the baseline tells a space from an empty cell.
  QColor faint = palette().color(QPalette::Mid);
  faint.setAlpha(128);
  for (std::size_t i = 0; i < markCount; ++i)
    painter.fillRect(marks[i], faint);
  // The bar sits over the blank eighth column of the glyph before it, so it hides no ink.
  if (area.intersects(bar))
    painter.fillRect(bar, palette().color(QPalette::Highlight));
}

void StripView::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton)
    setCursorPosition(positionAt(event->position().toPoint()));
}

void StripView::keyPressEvent(QKeyEvent *event) {
  const int cursor = cursorPosition();
  switch (event->key()) {
  case Qt::Key_Left:
    return setCursorPosition(cursor - 1);
  case Qt::Key_Right:
    return setCursorPosition(cursor + 1);
  case Qt::Key_Home:
    return setCursorPosition(0);
  case Qt::Key_End:
    return setCursorPosition(nick::NickString::kCapacity);
  default:
    // Typed characters, BackSpace and Delete are the main window's, wherever the focus is.
    QWidget::keyPressEvent(event);
  }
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
