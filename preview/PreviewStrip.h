#pragma once

#include "preview/NickString.h"
#include "preview/ScratchGlyph.h"

#include <array>
#include <optional>

namespace platform {
class ImageControl;
}

namespace preview {

// The 15 preview cells. Every glyph reaches a cell through the scratch picture on disk.
class PreviewStrip {
public:
  using Cells = std::array<platform::ImageControl *, NickString::kCapacity>;

  PreviewStrip(Cells cells, NickString &nick, NickString &shownNick);

  // Shows the scratch picture in cell i + 1; any i outside 0 to 14 does nothing.
  void LoadPreviewCell(int i);
  // Blanks every cell, then empties the nick; a failure leaves the nick as it was.
  void ClearPreview();
  // Removes the last character and blanks its cell; a failure leaves nick and strip alone.
  void backSpace();
  // Shows the glyph of a picked cell in the scratch picture and, when its code joins the nick,
  // in the nick's next cell. The nick changes only once both have succeeded.
  void appendGlyph(const picker::GlyphPixels &table, int column, int row, std::optional<std::uint8_t> code);
  // Makes `nick` the nick and shows every cell of it; a code without a cell on the picture shows
  // the placeholder glyph. The nick changes only once every cell is shown.
  void showNick(const picker::GlyphPixels &table, const NickString &nick);

private:
  Cells cells_;
  NickString &nick_;
  NickString &shownNick_;
};

} // namespace preview
