// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"

namespace picker {

class CharsetPicture;

// Lets assistive technology see a CharsetPicture as a table of 15 rows by 16 columns whose cells
// carry a glyph's description and code. Installing twice does nothing more.
void installCharsetPictureAccessibility();

// Tells assistive technology that the picture's focus cell is now `cell`.
void announceFocusCell(CharsetPicture *picture, charset::Cell cell);

} // namespace picker
