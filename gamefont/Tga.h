// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefont/RgbaImage.h"

#include <string>

namespace gamefont {

// Reads a Truevision TGA of type 1, 2 or 3 (colour-mapped, true-colour, grey) or their
// run-length forms 9, 10 and 11, with or without the TGA 2.0 footer. `bytes` is the whole file;
// `name` is how messages call it. Throws FontError for a file that is cut short, claims sides
// no charset has, or has a run-length packet running past the picture's end.
RgbaImage readTga(const std::string &bytes, const std::string &name);

} // namespace gamefont
