// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace picker {

// A tooltip for a cell of the character-set picture: the glyph cut from `picture` and enlarged
// pixel for pixel, its description, its code, its ezQuake key, the warning that goes with it, if
// any, and where the font came from (`fontSource`, when given). On a screen of `ratio` device
// pixels to a logical pixel the glyph's pixels are whole device pixels.
QString glyphToolTip(const QImage &picture, charset::Cell cell, std::uint8_t code, const QString &warning,
                     double ratio = 1, const QString &fontSource = QString());

} // namespace picker
