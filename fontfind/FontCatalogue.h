// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/RgbPalette.h"
#include "engine/Family.h"
#include "gamefont/GameFont.h"
#include "gamefont/RgbaImage.h"
#include "gamefont/SearchPath.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fontfind {

using gamefont::Found;

// A console font found for the View menu: a charset picture or the wad's CONCHARS.
struct FontChoice {
  platform::Text label;      // "ezQuake charset mine", "Wad font"
  platform::Text source;     // "qw/textures/charsets/mine.png", "id1/pak0.pak"
  std::optional<Found> file; // the charset picture; none for the wad font
  bool wad = false;
  // Codes 160-255 drawn as FTE draws them: the glyph 128 below, tinted, not the picture's own.
  bool fteTint = false;
  // Why the engine draws it: "gl_consolefont mine in ~/.ezquake/config.cfg". Empty where the
  // engine would not draw it by itself.
  platform::Text why;

  // What the menu and the status line call it: "ezQuake charset mine, qw/textures/charsets/mine.png".
  platform::Text title() const {
    return source.empty() ? label : platform::Text{GLYPHNICK_TEXT("fontfind", "%1, %2"), {label, source}};
  }
};

struct FontCatalogue {
  std::vector<FontChoice> choices;
  // The choice the chosen family's engine draws; none when its search met a bad file, or found
  // nothing at all (not even gfx.wad).
  std::optional<std::size_t> engineDefault;
  // The wad font, read whole when found (16 KB and a palette).
  std::optional<gamefont::GameFont> wad;
  // Each file that stopped a search, named with its fault.
  std::vector<platform::Text> problems;
};

// Looks for the console fonts the family's engines draw, over the game folder and the engines'
// own folders in `home`, in each engine's order: the wad font for NetQuake; ezQuake's charset
// (gl_consolefont from the player's config) and FTE's conchars for QuakeWorld; DarkPlaces'
// gfx/conchars for DarkPlaces. Only directories and the few small files needed are read.
FontCatalogue findFonts(engine::Family family, const std::string &gameFolder, const std::string &home);

// Decodes a PNG or JPEG (the name tells which); Glyphnick's window gives Qt's readers here.
// Throws FontError naming the file.
using ImageDecoder = std::function<gamefont::RgbaImage(const std::string &bytes, const std::string &name)>;

// The glyphs of a choice as red, green, blue and alpha, 16 x 16 of them: the charset read in
// its format (TGA, PCX and picture lumps here, PNG and JPEG through `decoder`) or the wad's
// CONCHARS, in `palette` where it has indices. Throws FontError naming the file and its fault.
gamefont::RgbaImage loadChoice(const FontChoice &choice, const FontCatalogue &catalogue, const ImageDecoder &decoder,
                               const charset::RgbPalette &palette);

// Draws codes 160-255 as FTE does: the glyph of the code 128 below, its colour multiplied by
// 1.16, 0.54 and 0.41.
void tintSecondHalf(gamefont::RgbaImage &image);

// What findFonts reads for the family, for a watch on it: each folder the family's engines
// search, with its gfx, textures and textures/charsets folders (a charset or pk3 added there), the
// game folder itself, and the configs and autoexecs that name ezQuake's charset. Only what exists.
std::vector<std::string> fontSources(engine::Family family, const std::string &gameFolder, const std::string &home);

} // namespace fontfind
