// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "charset/RgbPalette.h"

#include <QImage>
#include <QList>

namespace preview {

// The character-set picture that a font's glyph table and palette make, as the picker shows it.
QImage fontPicture(const charset::GlyphPixels &table, const charset::RgbPalette &palette);

// A palette as a picture's colour table.
QList<QRgb> colourTable(const charset::RgbPalette &palette);

// The palette of an 8-bit picture; entries it lacks are black.
charset::RgbPalette paletteOf(const QImage &picture);

} // namespace preview
