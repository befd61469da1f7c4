// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <QImage>
#include <QProxyStyle>

namespace app {

// A nick as the game draws it: its glyphs cut from the character-set picture shown now, side by
// side on the console's black, at a whole scale that makes them about as tall as menu text; a
// code without a cell shows the checkered placeholder.
QImage nickPicture(const nick::NickString &nick, const QImage &fontPicture);

// Draws each item of the Recent menu as its icon, the nick's picture, at the picture's own size
// where the text would be: a white nick and a brown one look different there, as in the game.
// The text stays the item's name for keyboard users and screen readers.
class RecentItemStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                         const QWidget *widget) const override;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override;
};

} // namespace app
