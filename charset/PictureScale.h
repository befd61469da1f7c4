// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"
#include "charset/CharsetLayout.h"

#include <algorithm>
#include <optional>

namespace charset {

// Zoom scales: logical pixels for each pixel of an 8 x 8 glyph. The default is the whole scale
// nearest the picture's first size, 350 x 300 for 128 x 120.
constexpr int kDefaultScale = 3;
constexpr int kLargestScale = 12;

// The pixels of one glyph in a font's own drawing: 8 x 8 for the game's font, more for a charset.
struct GlyphSize {
  int width = kCellSize;
  int height = kCellSize;
};

// How glyphs are drawn at a zoom scale on a screen of `ratio` device pixels to a logical pixel:
// each pixel of the font's glyphs is a block of `pixel` x `pixel` device pixels, never a
// fraction, and cells of the character-set picture lie `gap` device pixels apart when the cell
// grid shows. The scale counts logical pixels for each pixel of an 8 x 8 glyph: larger glyphs
// take the largest whole multiple of their own size that is no larger, and at least their own
// size, so that every pixel of theirs keeps its colour; glyphs of more than 32 pixels, too large
// for a screen at their own size, show every `reduce`-th pixel, never a blend.
struct PixelGrid {
  int pixel = 1;
  int reduce = 1;
  int gap = 0;
  double ratio = 1;
  GlyphSize glyph;
  int cellWidth() const { return std::max(1, glyph.width * pixel / reduce); }
  int cellHeight() const { return std::max(1, glyph.height * pixel / reduce); }
};
PixelGrid pixelGrid(int scale, double ratio, bool cellGrid = false, GlyphSize glyph = {});

struct Size {
  int width = 0;
  int height = 0;
};
// Logical pixels that hold `columns` x `rows` glyphs drawn on `grid`; where the ratio
// is not whole a device pixel more, so that the drawing can start on a whole device pixel.
Size glyphsSize(int columns, int rows, const PixelGrid &grid);

// The cell under a point of the character-set picture, in logical pixels from its top left; a
// point in the gap after a cell belongs to that cell; none outside the picture.
std::optional<Cell> cellAt(double x, double y, const PixelGrid &grid);
// The logical pixels cellAt gives a cell, rounded outwards.
struct CellBounds {
  int left, top, width, height;
};
CellBounds cellBounds(Cell cell, const PixelGrid &grid);
// Where a cell's glyph is drawn, in device pixels from the picture's top left.
CellBounds cellDevicePixels(Cell cell, const PixelGrid &grid);

// The main window's scaled parts at a zoom scale: the picture, and below it the strip at the
// largest scale (at most the picture's) whose 15 cells fit beside `besideStrip` logical pixels
// under the picture.
struct ScaledParts {
  int scale = 1;
  int stripScale = 1;
  Size picture;
  Size strip;
};
ScaledParts scaledParts(int scale, double ratio, bool cellGrid, int besideStrip, GlyphSize glyph = {});
// The largest zoom scale whose picture fits `room`'s width and whose picture and strip together
// fit its height; 1 when none does.
int largestScale(Size room, double ratio, bool cellGrid, int besideStrip, GlyphSize glyph = {});
// The next zoom scale up (`step` 1) or down (-1) from `scale` that draws the glyphs larger or
// smaller; none past the ends. With larger glyphs several scales draw them alike.
std::optional<int> nextDrawnScale(int scale, int step, double ratio, GlyphSize glyph = {});

} // namespace charset
