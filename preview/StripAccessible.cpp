// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/StripAccessible.h"

#include "preview/StripView.h"

namespace preview {

StripAccessible::StripAccessible(StripView *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

// The cast holds because only a StripView is ever given to the constructor.
StripView *StripAccessible::view() const { return static_cast<StripView *>(widget()); }

void *StripAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The object itself serves as its text interface through its second base.
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface *>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString StripAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value)
    return view()->text();
  return QAccessibleWidget::text(kind);
}

void StripAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
  const auto [start, end] = view()->selection();
  // Only index 0 exists, and an empty range is no selection, so both offsets read 0 then.
  const bool one = selectionIndex == 0 && start < end;
  *startOffset = one ? start : 0;
  *endOffset = one ? end : 0;
}

int StripAccessible::selectionCount() const {
  const auto [start, end] = view()->selection();
  return start < end ? 1 : 0;
}

// The strip holds one selection: adding one replaces it.
void StripAccessible::addSelection(int startOffset, int endOffset) { view()->setSelection(startOffset, endOffset); }

void StripAccessible::removeSelection(int selectionIndex) {
  // Index 0 is the only selection; any other index does nothing.
  if (selectionIndex == 0)
    view()->setCursorPosition(view()->cursorPosition());
}

void StripAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0)
    view()->setSelection(startOffset, endOffset);
}

int StripAccessible::cursorPosition() const { return view()->cursorPosition(); }

void StripAccessible::setCursorPosition(int position) { view()->setCursorPosition(position); }

QString StripAccessible::text(int startOffset, int endOffset) const {
  return view()->text().mid(startOffset, endOffset - startOffset);
}

int StripAccessible::characterCount() const { return int(view()->text().size()); }

QRect StripAccessible::characterRect(int offset) const {
  // An empty cell rectangle gives a null rectangle; otherwise the cell is moved into screen
  // coordinates.
  const QRect cell = view()->cellRect(offset);
  return cell.isEmpty() ? QRect() : QRect(view()->mapToGlobal(cell.topLeft()), cell.size());
}

int StripAccessible::offsetAtPoint(const QPoint &point) const {
  const QPoint local = view()->mapFromGlobal(point);
  // Tried cell by cell; a point over no cell of the text gives -1.
  for (int i = 0; i < characterCount(); ++i)
    if (view()->cellRect(i).contains(local))
      return i;
  return -1;
}

// The strip has no text attributes: every offset reports an empty run at itself.
QString StripAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return QString();
}

namespace {
QAccessibleInterface *stripAccessible(const QString &, QObject *object) {
  // Any other object gets nullptr, leaving it to Qt's other factories.
  if (auto *view = qobject_cast<StripView *>(object))
    return new StripAccessible(view);
  return nullptr;
}
} // namespace

void installStripAccessible() {
  // A static local is initialised only once, so the comma expression installs the factory on the
  // first call alone.
  static const bool installed = (QAccessible::installFactory(stripAccessible), true);
  (void)installed;
}

} // namespace preview
