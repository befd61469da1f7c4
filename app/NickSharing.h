#pragma once

#include "nicktext/TextForms.h"

#include <QImage>
#include <QObject>
#include <functional>

struct Session;
class QAction;
class QMenu;
class QWidget;

namespace gameview {
class GameView;
}
namespace preview {
class PreviewStrip;
}

namespace app {

// The nick as text and as others see it: Copy as, Paste and Recent in the Name menu, In the game
// in the View menu. Recent nicks live in the preferences; closing the window keeps the nick
// there too, so quitting before Save loses nothing.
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

  void copy(nicktext::Form form);
  void paste();
  void showGameView();
  // Puts the nick as it is now first in Recent.
  void rememberNick();
  // The nick or the font shown changed.
  void refresh();

  gameview::GameView *gameView() const { return gameView_; }

signals:
  void statusChanged(const QString &text);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void fillRecent();
  void takeRecent(int index);

  Parts parts_;
  QMenu *recent_ = nullptr;
  gameview::GameView *gameView_ = nullptr;
};

} // namespace app
