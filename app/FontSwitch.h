// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "engine/Family.h"
#include "fontfind/FontCatalogue.h"
#include "scratch/ScratchPalette.h"

#include <QImage>
#include <QObject>
#include <QTimer>
#include <optional>
#include <string>

class QAction;
class QFileSystemWatcher;

namespace preview {
class PreviewStrip;
}

namespace app {

struct Session;
class FontMenu;

// Shows the character set in the font the player chose in the View menu: the game's own, as the
// chosen family's engine finds it in the game's files, another font found there, or Glyphnick's,
// which tilk.bmp holds. The font in use is the picture shown,
// the glyph table that clicks copy from, and the palette of the scratch picture.
class FontSwitch : public QObject {
  Q_OBJECT

public:
  // Whether the game's own font is shown now, rather than Glyphnick's.
  bool gameShown() const { return gameShown_; }
  struct Parts {
    Session &session;
    preview::PreviewStrip &strip;
    QAction *gameFont;
    QAction *glyphnickFont;
    // Glyphnick's own font as the window starts with it (tilk.bmp shipped inside the program).
    QImage shippedPicture;
  };

  FontSwitch(Parts parts, QObject *parent);

  // At start-up, once tilk.bmp is in the glyph table and before the strip is blanked. A game
  // without a font says nothing here; a bad game file says what is wrong.
  void startUp();
  // The game folder or the family changed: with the game font chosen, it now comes from there.
  void gameFolderChanged();

signals:
  // The character set to show, in the font now in use.
  void pictureChanged(const QImage &picture);
  void statusChanged(const QString &text);
  // Where the font shown came from and why it is the one, for the picture's tooltips.
  void sourceChanged(const QString &source);

private:
  struct Face {
    charset::GlyphPixels table;
    QImage picture;
    charset::RgbPalette palette;
    // Glyphs larger than 8 x 8 or in colours beyond the palette: the strip shows them from the
    // picture, tilk2.bmp gets them reduced.
    bool ownGlyphs = false;
  };

  void choose(bool game);
  // Looks for the game's fonts and lists them in the menu; false without a game folder.
  bool listFonts();
  // Shows the game's font when it can be had, else Glyphnick's with the reason in the status line.
  void showGameFont(bool quietWhenAbsent);
  // Shows a font of the catalogue; a file that cannot give it is named in the status line and
  // the font shown stays.
  void showChoice(std::size_t choice);
  Face charsetFace(const fontfind::FontChoice &choice, const charset::RgbPalette &palette) const;
  void show(const Face &face, bool game);
  void showShipped();
  Face shippedFace();
  // Watches what the fonts were found in, so that a charset added or changed while Glyphnick runs
  // is shown; the system tells of a change, nothing is looked at meanwhile.
  void watchSources(const std::string &gameFolder, const std::string &home);
  // After a change has settled: the game font shown again when what the engine draws changed.
  void sourcesChanged();

  // The settings changed: the fonts are looked for again where the game folder or family did.
  void settingsUpdated();

  Parts parts_;
  FontMenu *menu_;
  // Where the fonts listed were looked for, and for which family.
  std::optional<std::string> listedFolder_;
  std::optional<engine::Family> listedFamily_;
  fontfind::FontCatalogue catalogue_;
  charset::GlyphPixels shippedTable_;
  bool redrawOnChange_ = true;
  QFileSystemWatcher *watch_;
  QTimer settle_;
  bool shownFileChanged_ = false;
  // The window starts with Glyphnick's font in the picture and the glyph table.
  bool gameShown_ = false;
};

} // namespace app
