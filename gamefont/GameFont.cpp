// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/GameFont.h"

#include "gamefont/FontError.h"
#include "gamefont/SearchPath.h"
#include "gamefont/Wad.h"
#include "platform/Paths.h"

#include <algorithm>

namespace gamefont {

namespace {

constexpr std::uint8_t kConcharsType = 68; // 'D'

// Reads the 128 x 128 index block. It refuses the lump unless it is stored uncompressed, is of
// type 68, and is exactly 16384 bytes, so the copy fills conchars exactly.
Conchars readConchars(const Region &wad) {
  const auto lump = findWadLump(wad, "CONCHARS");
  if (!lump)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "holds no CONCHARS lump")});
  if (lump->compression != 0)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "CONCHARS is compressed")});
  if (lump->type != kConcharsType)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "CONCHARS is of type %1, not 68"),
                                             {std::to_string(lump->type)}});
  // The stated size must be exactly 16384, and the bytes on disk must hold at least that many. The
  // message shows the smaller of the two.
  if (lump->size != kConcharsSize || lump->diskSize < kConcharsSize)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "CONCHARS holds %1 bytes, not 16384"),
                                             {std::to_string(std::min(lump->size, lump->diskSize))}});
  Conchars conchars{};
  // readRegion throws FontError if the lump's offset puts it past the end of the WAD.
  readRegion(wad, lump->offset, conchars.data(), conchars.size());
  return conchars;
}

// Only the first 768 bytes are used; any further bytes of a longer lump are ignored.
charset::RgbPalette readPalette(const Region &lump) {
  if (lump.length < charset::kRgbPaletteSize)
    throw FontError(lump.name, platform::Text{GLYPHNICK_TEXT("gamefont", "%1 bytes, a palette needs 768"),
                                              {std::to_string(lump.length)}});
  charset::RgbPalette palette{};
  readRegion(lump, 0, palette.data(), palette.size());
  return palette;
}

} // namespace

// An empty folder gives none; it does not search the current folder.
std::optional<GameFont> loadGameFont(const std::string &gameDirectory) {
  if (gameDirectory.empty())
    return std::nullopt;
  // Each found the NetQuake engines' way, by itself: the palette may lie in another pak.
  SearchPath search(Engine::Quakespasm, gameDirectory, std::string());
  const auto wad = search.find("gfx.wad");
  if (!wad)
    return std::nullopt;
  GameFont font;
  // A gfx.wad that is found but unusable throws FontError instead of giving none.
  font.conchars = readConchars(OpenFound(*wad).region());
  // In the system's spelling, as the folders shown beside it are.
  font.source = wad->fileShown();
  // For example, "id1/pak0.pak" becomes "id1\pak0.pak" where the separator is a backslash.
  std::replace(font.source.begin(), font.source.end(), '/', platform::separator());
  // When no palette is found, palette stays empty. A palette that is found but shorter than 768
  // bytes throws.
  if (const auto palette = search.find("gfx/palette.lmp"))
    font.palette = readPalette(OpenFound(*palette).region());
  return font;
}

} // namespace gamefont
