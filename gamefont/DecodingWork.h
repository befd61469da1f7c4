// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace gamefont {

// The most scans a JPEG charset may have: a progressive JPEG has about ten, and each scan costs a
// pass over the whole picture.
inline constexpr int kMostJpegScans = 64;

// Checks, before a PNG or JPEG charset is decoded, that decoding it is bounded by its sides and
// not by what its few bytes may unpack to: a JPEG of at most kMostJpegScans scans, a PNG whose
// pixel data inflates to no more than its rows need (its sides checked as a charset's first).
// Anything else is left to the decoder. Throws FontError naming the file.
void checkDecodingWork(const std::string &bytes, const std::string &name);

} // namespace gamefont
