#include "preview/PreviewStrip.h"

#include "picker/CellCode.h"
#include "platform/ImageControl.h"

namespace preview {

namespace {
// The scratch picture is 8 x 8; nothing larger is read or decoded.
const QSize kScratchSize(8, 8);
} // namespace

PreviewStrip::PreviewStrip(Cells cells, NickString &nick, NickString &shownNick)
    : cells_(cells), nick_(nick), shownNick_(shownNick) {}

void PreviewStrip::LoadPreviewCell(int i) {
  if (i >= 0 && i < NickString::kCapacity)
    cells_[static_cast<std::size_t>(i)]->loadFromFile(kScratchFile, kScratchSize);
}

void PreviewStrip::ClearPreview() {
  BlankScratchGlyph();
  // All 15 cells show the same file: read and decode it once, not once per cell.
  const QImage blank = platform::ImageControl::readBitmapFile(kScratchFile, kScratchSize);
  for (platform::ImageControl *cell : cells_)
    cell->setPicture(blank);
  nick_.clear();
  shownNick_.clear();
}

void PreviewStrip::backSpace() {
  BlankScratchGlyph();
  // The freed cell (cell 1 for an empty nick) is blanked before the nick changes.
  LoadPreviewCell(nick_.empty() ? 0 : nick_.length() - 1);
  nick_.removeLast();
  shownNick_ = nick_;
}

void PreviewStrip::appendGlyph(const picker::GlyphPixels &table, int column, int row,
                               std::optional<std::uint8_t> code) {
  NickString next = nick_;
  if (code)
    next.append(*code);
  WriteScratchGlyph(table, column, row);
  if (next != shownNick_)
    LoadPreviewCell(next.length() - 1);
  nick_ = next;
  shownNick_ = next;
}

void PreviewStrip::showNick(const picker::GlyphPixels &table, const NickString &nick) {
  for (int i = 0; i < NickString::kCapacity; ++i) {
    const auto cell = i < nick.length() ? picker::cellOfCode(nick[i]) : std::nullopt;
    if (cell)
      WriteScratchGlyph(table, cell->column, cell->row);
    else
      patchScratchPixels(i < nick.length() ? placeholderGlyph() : GlyphBytes{});
    LoadPreviewCell(i);
  }
  nick_ = nick;
  shownNick_ = nick;
}

} // namespace preview
