// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QString;

namespace widgets {

// The windows' design font, "MS Sans Serif", at a height in pixels; where it is missing the
// system's sans-serif stands in at the same height.
QFont designFont(int pixelHeight);
// The design font at `pixelHeight`, or as much smaller as it takes for `text` to fit `width`:
// the stand-in runs wider than "MS Sans Serif", and a heading cut off helps no one.
QFont designFontFitting(int pixelHeight, const QString &text, int width);

} // namespace widgets
