// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/LineEditPastes.h"

#include "clipboard/ClipboardReader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace clipboard {

namespace {

// The platform's spelling of the key goes after a tab, where QMenu shows it as the item's
// shortcut. A key with no binding on this platform leaves the label bare.
QString withShortcut(const QString &text, QKeySequence::StandardKey key) {
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  return keys.isEmpty() ? text : text + QLatin1Char('\t') + keys;
}

} // namespace

LineEditPastes::LineEditPastes(ClipboardReader *reader, QObject *parent) : QObject(parent), reader_(reader) {
  // A filter on the application sees each widget's events before the widget does, so no field
  // needs any setup of its own.
  qApp->installEventFilter(this);
}

LineEditPastes::~LineEditPastes() { qApp->removeEventFilter(this); }

bool LineEditPastes::eventFilter(QObject *watched, QEvent *event) {
  auto *field = qobject_cast<QLineEdit *>(watched);
  // Anything that is not an editable QLineEdit gets Qt's default handling.
  if (!field || field->isReadOnly())
    return false;
  switch (event->type()) {
  case QEvent::KeyPress:
    // Comparing with a StandardKey matches every binding the platform gives Paste, such as Ctrl+V
    // and Shift+Insert. Returning true keeps QLineEdit from running its own paste, which waits for
    // the owner.
    if (static_cast<QKeyEvent *>(event) == QKeySequence::Paste) {
      paste(field, QClipboard::Clipboard);
      return true;
    }
    return false;
  case QEvent::MouseButtonRelease: {
    // A middle click pastes what is selected elsewhere, where the system keeps such a selection.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
      return false;
    // The cursor position under the click is taken now, because the text arrives later, when the
    // pointer may be elsewhere.
    paste(field, QClipboard::Selection, field->cursorPositionAt(mouse->position().toPoint()));
    return true;
  }
  case QEvent::ContextMenu:
    // Qt's own menu reads the clipboard to know whether Paste may be chosen.
    showMenu(field, static_cast<QContextMenuEvent *>(event));
    // Returning true suppresses Qt's standard menu. This menu offers the same actions, with Paste
    // going through the reader.
    return true;
  default:
    return false;
  }
}

void LineEditPastes::paste(QLineEdit *field, QClipboard::Mode mode, int at) {
  reader_->read(
      [field = QPointer<QLineEdit>(field), at](const ClipboardText &got) {
        if (!field || field->isReadOnly() || got.outcome != ClipboardText::Outcome::Text)
          return QApplication::beep();
        if (at >= 0) {
          // Dropping the selection first puts the text in at the clicked spot instead of replacing
          // whatever was selected.
          field->deselect();
          field->setCursorPosition(at);
        }
        field->insert(got.text);
      },
      mode);
}

void LineEditPastes::showMenu(QLineEdit *field, QContextMenuEvent *event) {
  QMenu menu;
  const bool selected = field->hasSelectedText();
  // Cut and Copy are offered only in Normal echo mode, so a password field's text never reaches
  // the clipboard from this menu.
  const bool shown = field->echoMode() == QLineEdit::Normal;
  menu.addAction(withShortcut(tr("&Undo"), QKeySequence::Undo), field, &QLineEdit::undo)
      ->setEnabled(field->isUndoAvailable());
  menu.addAction(withShortcut(tr("&Redo"), QKeySequence::Redo), field, &QLineEdit::redo)
      ->setEnabled(field->isRedoAvailable());
  menu.addSeparator();
  menu.addAction(withShortcut(tr("Cu&t"), QKeySequence::Cut), field, &QLineEdit::cut)->setEnabled(selected && shown);
  menu.addAction(withShortcut(tr("&Copy"), QKeySequence::Copy), field, &QLineEdit::copy)->setEnabled(selected && shown);
  // Paste is always enabled. Deciding whether there is anything to paste would need the very
  // clipboard read this class keeps off the event loop.
  QAction *pasteItem = menu.addAction(withShortcut(tr("&Paste"), QKeySequence::Paste), this,
                                      [this, field] { paste(field, QClipboard::Clipboard); });
  pasteItem->setObjectName(QStringLiteral("edit-paste"));
  menu.addAction(tr("Delete"), field, [field] { field->del(); })->setEnabled(selected);
  menu.addSeparator();
  menu.addAction(withShortcut(tr("Select All"), QKeySequence::SelectAll), field, &QLineEdit::selectAll)
      ->setEnabled(!field->text().isEmpty());
  // exec runs a nested event loop until the menu closes. A chosen Paste only starts the read,
  // whose answer may come after this returns and the menu is gone.
  menu.exec(event->globalPos());
}

} // namespace clipboard
