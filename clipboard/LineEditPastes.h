// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QObject>

class QContextMenuEvent;
class QLineEdit;

namespace clipboard {

class ClipboardReader;

// Makes every paste into a text field of the application (Ctrl+V, Shift+Insert, the field's
// context menu, a middle click) read the clipboard through `reader`: Qt's own paste waits many
// seconds for an owner of the clipboard that does not answer, the window frozen meanwhile.
// The text lands when the owner answers; nothing does when it never does or holds too much.
class LineEditPastes : public QObject {
  Q_OBJECT

public:
  // Watches every widget of the application from now on, until it is destroyed.
  explicit LineEditPastes(ClipboardReader *reader, QObject *parent = nullptr);
  ~LineEditPastes() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void paste(QLineEdit *field, QClipboard::Mode mode, int at = -1);
  void showMenu(QLineEdit *field, QContextMenuEvent *event);

  ClipboardReader *reader_;
};

} // namespace clipboard
