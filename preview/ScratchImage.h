// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scratch/ScratchGlyph.h"

#include <QImage>

namespace preview {

// The image a cell shows for the scratch picture, made from the bytes just written to it rather
// than read back: the same picture without a second open, read and decode on every click.
// Fails with "Bitmap image is not valid" for bytes that are not a whole scratch picture.
QImage scratchImage(const scratch::ScratchPicture &picture);

} // namespace preview
