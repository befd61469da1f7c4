// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/RgbPalette.h"
#include "gamefont/RgbaImage.h"

#include <QImage>
#include <string>

namespace app {

// The charset as the window shows it: what gamefont::charsetOverBlack laid out, its colour
// table carrying `palette`, the colours the game view fills the player's boxes with.
QImage charsetPicture(const gamefont::RgbaImage &overBlack, const charset::RgbPalette &palette);

// A PNG or JPEG charset decoded by Qt, its size checked before it is decoded. Throws
// gamefont::FontError naming the file.
gamefont::RgbaImage decodeCharsetImage(const std::string &bytes, const std::string &name);

} // namespace app
