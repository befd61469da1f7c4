#pragma once

#include "charset/CellCode.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace picker {

// A tooltip for a cell of the character-set picture: the glyph cut from `picture` and enlarged
// pixel for pixel, its description, its code and any warning that goes with it.
QString glyphToolTip(const QImage &picture, charset::Cell cell, std::uint8_t code);

} // namespace picker
