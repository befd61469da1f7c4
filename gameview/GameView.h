// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "gamescene/GameScene.h"
#include "nick/NickString.h"
#include "settings/PlayerLook.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace gameview {

// View > In the game: the nick on the chosen family's scoreboard, in chat and joining, in the font
// the main window shows, at the largest whole-number scale (1 to 4) that the window leaves room for. The colours
// and team picked here are remembered in the preferences.
class GameView : public QWidget {
  Q_OBJECT

public:
  // `fontPicture` gives the character-set picture shown now: its colour table is the palette.
  GameView(const nick::NickString &nick, const charset::GlyphPixels &table, std::function<QImage()> fontPicture,
           QWidget *parent = nullptr);

  // The nick or the font changed: draw again.
  void refresh();
  // The scene at scale 1, as the window scales it up: 320 x 72 in a font of 8 x 8 glyphs, as
  // many times larger as the font's glyphs are.
  const QImage &scene() const { return scene_; }
  int scale() const;
  QWidget *sceneArea() const { return area_; }

signals:
  // The look chosen here could not be remembered: what the main window's status line says.
  void statusChanged(const QString &text);

private:
  void lookChanged();
  // The swatches beside the colours, and the team field for the family chosen.
  void showChoices(const QList<QRgb> &colours);
  // The scene in a font whose glyphs are not the palette's 8 x 8: each at its own size.
  QImage drawInOwnGlyphs(const QImage &picture, const QList<QRgb> &colours) const;

  const nick::NickString &nick_;
  const charset::GlyphPixels &table_;
  std::function<QImage()> fontPicture_;
  settings::PlayerLook look_;
  engine::Family family_ = engine::Family::QuakeWorld;
  gamescene::ScenePixels pixels_;
  QImage scene_;
  QSpinBox *top_;
  QSpinBox *bottom_;
  QLineEdit *team_;
  QLabel *topSwatch_;
  QLabel *bottomSwatch_;
  // What the scoreboard makes of the team, or why the family has none.
  QLabel *teamNote_;
  QWidget *area_;
};

} // namespace gameview
