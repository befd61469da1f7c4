// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nicktext/RecentNicks.h"
#include "nicktext/TextForms.h"

#include <QImage>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace clipboard {
class ClipboardReader;
}
namespace gameview {
class GameView;
}
namespace preview {
class PreviewStrip;
}

namespace app {

struct Session;

// The nick as text and as others see it: Copy as, Paste and Recent in the Name menu, In the game
// in the View menu. Recent holds the nicks saved and opened, each drawn in the font shown; they
// live in the preferences, and closing the window keeps the nick there too, so quitting before
// Save loses nothing. The preferences are written a moment after
// the change that Recent takes, once for a burst of them, so that a save shows without waiting
// for the disk; closing the window, or the end of the program, writes what is still held back.
class NickSharing : public QObject {
  Q_OBJECT

public:
  struct Parts {
    QWidget &window;
    QMenu &nameMenu;
    QMenu &viewMenu;
    Session &session;
    preview::PreviewStrip &strip;
    std::function<QImage()> fontPicture;
  };

  NickSharing(Parts parts, QObject *parent);
  ~NickSharing() override;

  // Copies the selection, or the whole nick when nothing is selected.
  void copy(nicktext::Form form);
  // Copies the selection and takes it out of the nick, as one change.
  void cut();
  // Reads the clipboard without making the window wait for its owner, then pastes its text.
  void paste();
  // Puts the text in at the cursor as one change, read as the forms pasteable text comes in.
  void pasteText(const QString &text);
  void showGameView();
  // Puts the nick as it is now first in Recent; the preferences follow a moment later.
  void rememberNick();
  // At start-up: the nick Glyphnick was closed with comes back (none after closing with none).
  void reopenLastNick();
  // Writes the nicks Recent holds back into the preferences now.
  void writeRecent();
  // The nick or the font shown changed.
  void refresh();

  gameview::GameView *gameView() const { return gameView_; }

signals:
  void statusChanged(const QString &text);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The nicks Recent lists: those stored, under the ones held back.
  nicktext::RecentNicks recentNicks() const;
  // Merges the held-back nicks into the stored ones, waiting for another copy's lock no longer
  // than `lockWait`; what went wrong is said in the status line when `report` is set.
  void storeHeldBack(std::chrono::milliseconds lockWait, bool report);
  void fillRecent();
  void takeRecent(int index);

  Parts parts_;
  QMenu *recent_ = nullptr;
  clipboard::ClipboardReader *clipboard_ = nullptr;
  nicktext::RecentNicks heldBack_;
  QTimer recentWrite_;
  // What the status line last said about Recent not being written; "" since the last success.
  QString recentTrouble_;
  gameview::GameView *gameView_ = nullptr;
};

} // namespace app
