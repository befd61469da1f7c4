// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"
#include "charset/GlyphTable.h"
#include "nick/NickEditor.h"
#include "nick/NickString.h"
#include "scratch/ScratchGlyph.h"

#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace widgets {
class ImageControl;
}

namespace preview {

// The 15 preview cells and the editing of the nick they show. Every glyph reaches a cell through
// the scratch picture on disk, and every change takes one road: the pictures it needs are written
// and read first, then the cells take them, and only then do nick, cursor and history change, so
// a failure leaves all of them as they were.
class PreviewStrip {
public:
  using Cells = std::array<widgets::ImageControl *, nick::NickString::kCapacity>;

  PreviewStrip(Cells cells, nick::NickString &nick, const charset::GlyphPixels &table);

  const Cells &cells() const { return cells_; }
  const nick::NickEditor &editor() const { return editor_; }
  const nick::NickString &shownNick() const { return ShownNick; }
  // Where the cells take a glyph's picture from when the font's glyphs are larger than 8 x 8 or
  // in colours beyond the palette: a null picture, or no source, leaves the scratch picture's.
  // A glyph the source gives is not written to the scratch picture.
  void setGlyphSource(std::function<QImage(std::uint8_t code)> source) { glyphSource_ = std::move(source); }

  // Shows the scratch picture in cell i + 1; any i outside 0 to 14 does nothing.
  void LoadPreviewCell(int i);
  // Blanks every cell, then empties the nick, with nothing to undo: the state at start-up.
  void ClearPreview();
  // As ClearPreview, as a change that Undo takes back; an empty nick is left alone.
  void erase();
  // Removes the character before the cursor. With an empty nick the scratch picture and cell 1
  // are blanked all the same.
  void backSpace();
  // Removes the character after the cursor.
  void deleteForward();

  enum class Pick { Inserted, NoCode, NickFull };
  // Inserts the code of a cell of the picture at the cursor when it has one and the nick has
  // room, its glyph written into the scratch picture on the way; a cell without a code has its
  // glyph written all the same.
  Pick insertGlyph(charset::Cell cell);
  // As insertGlyph, for a code already known and its cell, as a typed key gives them.
  Pick insertCode(std::uint8_t code, charset::Cell cell);

  void undo();
  void redo();
  // Moves the cursor, kept within the nick, and ends the selection.
  void placeCursor(int position);
  // Moves the cursor and selects from the selection's start, or from where the cursor was.
  void selectTo(int position);
  void selectAll();
  // Shows a command's change, if there is one, as every edit is shown; returns whether there was.
  bool apply(const std::optional<nick::NickChange> &change);
  // Makes `nick` the nick, cursor at its end, as a change that Undo takes back; a code without a
  // cell on the picture shows the placeholder glyph.
  void showNick(const nick::NickString &nick);
  // Puts as many of `codes` as fit in at the cursor, over the selection, as one change that Undo
  // takes back, and returns how many went in; the cursor ends after the last.
  int insertCodes(const std::vector<std::uint8_t> &codes);
  // Every cell again through the scratch picture, in the glyphs and colours now in use; nick,
  // cursor and history stay as they are.
  void redraw();

private:
  // A code whose glyph the scratch picture already holds, and the picture as written.
  struct Written {
    std::uint8_t code;
    const scratch::ScratchPicture &picture;
  };
  // Makes the cells show the change's nick, then makes it current.
  void show(const nick::NickChange &change, bool everyCell = false, std::optional<Written> written = std::nullopt);
  // Makes the cells show `nick`: every cell, or only those that differ from the shown nick.
  void showCells(const nick::NickString &nick, bool everyCell, std::optional<Written> written);
  scratch::ScratchPicture writeScratch(int content) const;
  // The font's own picture of the glyph of `code`; a null one where the scratch picture serves.
  QImage ownGlyph(std::uint8_t code) const;

  Cells cells_;
  nick::NickString &nick_;
  // `ShownNick`: the nick as the cells last showed it; equal to the nick between commands.
  nick::NickString ShownNick;
  const charset::GlyphPixels &table_;
  nick::NickEditor editor_;
  std::function<QImage(std::uint8_t code)> glyphSource_;
};

// The glyph of `code` cut from a character-set picture of 16 x 15 cells, at its own size; a null
// picture for a code no cell produces.
QImage glyphOf(const QImage &picture, std::uint8_t code);

} // namespace preview
