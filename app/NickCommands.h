// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphColours.h"

#include <QObject>

class QMenu;
class QWidget;

namespace picker {
class CharsetPicture;
class GlyphFinder;
} // namespace picker
namespace preview {
class PreviewStrip;
}

namespace app {

// The Name menu's commands on the selection, or on the whole nick when nothing is selected:
// Select all, Colour, Wrap in brackets; and Find a glyph, whose field lies over the picture.
class NickCommands : public QObject {
  Q_OBJECT

public:
  struct Parts {
    QMenu &nameMenu;
    preview::PreviewStrip &strip;
    picker::CharsetPicture &picture;
    // Where the focus goes back to when the find field is left: the nick.
    QWidget &stripView;
  };

  NickCommands(Parts parts, QObject *parent);

  void selectAll();
  void recolour(charset::Recolour how);
  void wrapInBrackets();
  void findGlyph();
  picker::GlyphFinder &finder() { return *finder_; }

signals:
  void statusChanged(const QString &text);

private:
  Parts parts_;
  picker::GlyphFinder *finder_ = nullptr;
};

} // namespace app
