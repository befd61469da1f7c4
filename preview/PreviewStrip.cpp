// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewStrip.h"

#include "charset/CellCode.h"
#include "preview/ScratchImage.h"
#include "widgets/ImageControl.h"

#include <QImage>
#include <utility>
#include <vector>

namespace preview {

namespace {

// The scratch picture is 8 x 8; nothing larger is read or decoded.
const QSize kScratchSize(8, 8);

// What a cell shows: a character code, or blank beyond the nick.
constexpr int kBlank = -1;

// Positions past the nick read as blank, so nicks of different lengths compare cell by cell: for a
// nick of length 2, i = 2 gives kBlank.
int contentAt(const nick::NickString &nick, int i) { return i < nick.length() ? nick[i] : kBlank; }

} // namespace

PreviewStrip::PreviewStrip(Cells cells, nick::NickString &nick, const charset::GlyphPixels &table)
    : cells_(cells), nick_(nick), table_(table), editor_(nick) {}

// Unlike showCells, this reads the scratch picture back from the file on disk.
void PreviewStrip::LoadPreviewCell(int i) {
  if (i >= 0 && i < nick::NickString::kCapacity)
    cells_[static_cast<std::size_t>(i)]->loadFromFile(scratch::kScratchFile, kScratchSize);
}

// Every cell is redrawn even when it already looks blank.
void PreviewStrip::ClearPreview() { show(nick::NickEditor::reset(), true); }

void PreviewStrip::erase() {
  if (const auto change = editor_.erasure())
    show(*change, true);
}

void PreviewStrip::backSpace() {
  // An empty nick, or a cursor at the start, gives no change.
  if (const auto change = editor_.backSpace())
    return show(*change);
  if (nick_.empty()) {
    // The cell is loaded from the file just blanked, so it matches what is on disk.
    scratch::BlankScratchGlyph();
    LoadPreviewCell(0);
  }
}

void PreviewStrip::deleteForward() {
  if (const auto change = editor_.deletion())
    show(*change);
}

PreviewStrip::Pick PreviewStrip::insertGlyph(charset::Cell cell) {
  const auto code = charset::CellCode(cell.column, cell.row);
  // A cell without a code leaves nick, cursor and history alone; only the scratch picture changes.
  if (!code) {
    scratch::WriteScratchGlyph(table_, cell.column, cell.row);
    return Pick::NoCode;
  }
  return insertCode(*code, cell);
}

PreviewStrip::Pick PreviewStrip::insertCode(std::uint8_t code, charset::Cell cell) {
  const auto change = editor_.insertion(code);
  // A full nick takes nothing, and the scratch picture stays as it is.
  if (!change)
    return Pick::NickFull;
  // The font's own glyph shows without the scratch picture.
  if (!ownGlyph(code).isNull()) {
    show(*change);
    return Pick::Inserted;
  }
  // The written picture is passed on so that showCells reuses it instead of writing the same glyph
  // again; Written holds only a reference, which stays valid because show returns before `picture`
  // goes out of scope.
  const scratch::ScratchPicture picture = scratch::WriteScratchGlyph(table_, cell.column, cell.row);
  show(*change, false, Written{code, picture});
  return Pick::Inserted;
}

void PreviewStrip::undo() {
  if (const auto change = editor_.undo())
    show(*change);
}

void PreviewStrip::redo() {
  if (const auto change = editor_.redo())
    show(*change);
}

void PreviewStrip::placeCursor(int position) { editor_.placeCursor(position); }

void PreviewStrip::selectTo(int position) { editor_.selectTo(position); }

void PreviewStrip::selectAll() { editor_.selectAll(); }

bool PreviewStrip::apply(const std::optional<nick::NickChange> &change) {
  if (change)
    show(*change);
  return change.has_value();
}

// The cells change first, and ShownNick and the editor only after them: if writing or decoding
// throws in showCells, the nick, cursor and history stay as they were.
void PreviewStrip::show(const nick::NickChange &change, bool everyCell, std::optional<Written> written) {
  showCells(change.text.nick, everyCell, written);
  ShownNick = change.text.nick;
  editor_.accept(change);
}

// Each distinct content is written to the scratch picture again, so glyph or palette changes reach
// every cell.
void PreviewStrip::redraw() { showCells(ShownNick, true, std::nullopt); }

void PreviewStrip::showCells(const nick::NickString &nick, bool everyCell, std::optional<Written> written) {
  // Each picture the cells need passes through the scratch picture once, however many cells
  // show it; all are written before any cell changes.
  std::vector<std::pair<int, QImage>> pictures;
  // The font's own picture of a glyph where it has one, else the scratch picture's, which is
  // written only then.
  const auto pictureOf = [this](int content) {
    // The scratch picture is rewritten by each call, so its image is taken at once; after the loop
    // the file holds the last picture written.
    QImage own = content == kBlank ? QImage() : ownGlyph(std::uint8_t(content));
    return own.isNull() ? scratchImage(writeScratch(content)) : own;
  };
  // Listed first so that cells showing the code just written find it without another write.
  if (written)
    pictures.emplace_back(written->code, scratchImage(written->picture));
  std::array<std::optional<std::size_t>, nick::NickString::kCapacity> pictureOfCell{};
  for (int i = 0; i < nick::NickString::kCapacity; ++i) {
    const int wanted = contentAt(nick, i);
    // Only cells whose content differs from the shown nick are touched, unless every cell is asked
    // for.
    if (!everyCell && wanted == contentAt(ShownNick, i))
      continue;
    std::size_t found = 0;
    // At most 16 entries, 15 contents and one written, so a linear search is enough. For the nick
    // "AAB", only A, B and blank are produced for the 15 cells.
    while (found < pictures.size() && pictures[found].first != wanted)
      ++found;
    if (found == pictures.size())
      pictures.emplace_back(wanted, pictureOf(wanted));
    pictureOfCell[static_cast<std::size_t>(i)] = found;
  }
  // Cells left empty in pictureOfCell keep what they show.
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (pictureOfCell[i])
      cells_[i]->setPicture(pictures[*pictureOfCell[i]].second);
}

QImage PreviewStrip::ownGlyph(std::uint8_t code) const { return glyphSource_ ? glyphSource_(code) : QImage(); }

scratch::ScratchPicture PreviewStrip::writeScratch(int content) const {
  if (content == kBlank)
    return scratch::BlankScratchGlyph();
  // A code with no cell on the picture falls through to the checkerboard placeholder.
  if (const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(content)))
    return scratch::WriteScratchGlyph(table_, cell->column, cell->row);
  return scratch::patchScratchPixels(scratch::placeholderGlyph());
}

QImage glyphOf(const QImage &picture, std::uint8_t code) {
  const auto cell = charset::cellOfCode(code);
  if (!cell || picture.isNull())
    return QImage();
  // Cell size is the picture's size divided by the grid, leftover pixels dropped: a picture 128
  // pixels wide over 16 columns gives cells 8 wide, and a glyph at column 3 starts at x 24.
  const int width = picture.width() / charset::kColumns, height = picture.height() / charset::kRows;
  return picture.copy(cell->column * width, cell->row * height, width, height);
}

void PreviewStrip::showNick(const nick::NickString &nick) { show(editor_.replacement(nick), true); }

int PreviewStrip::insertCodes(const std::vector<std::uint8_t> &codes) {
  const auto change = editor_.insertion(codes);
  if (!change)
    return 0;
  // Counted before show, whose accept moves the selection; the selection's start is where the
  // codes began, so a start of 4 and a new cursor of 7 give 3.
  const int inserted = change->text.cursor - editor_.selection().start;
  show(*change, true);
  return inserted;
}

} // namespace preview
