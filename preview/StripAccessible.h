// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace preview {

class StripView;

// The strip as assistive technology sees it: a text, the nick, with its cursor and selection.
class StripAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit StripAccessible(StripView *view);

  void *interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;

  void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint &point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
  StripView *view() const;
};

// Lets Qt's accessibility find StripAccessible for every StripView; safe to call more than once.
void installStripAccessible();

} // namespace preview
