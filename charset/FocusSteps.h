// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"

namespace charset {

// The keyboard's ways of moving over the picture.
enum class FocusStep { Left, Right, Up, Down, RowStart, RowEnd, FirstRow, LastRow };

// Where the focus cell goes from `from`, over cells that have a code only. Vertical steps land
// on the cell with a code nearest `column`, so that a walk down and back keeps its column; a
// step past the picture's edge stays put.
Cell stepFocus(Cell from, FocusStep step, int column);

} // namespace charset
