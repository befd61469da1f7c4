// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The first line of an existing text file: up to the first CR or LF, or the whole file. No more
// than `longest` bytes are read; a longer line comes back cut to that length.
std::string readFirstLine(const std::string &path, std::size_t longest);

// An existing file's bytes, no more than `longest + 1` of them: a result longer than `longest`
// tells a file too long to be what the caller reads, without reading the rest of it.
std::string readUpTo(const std::string &path, std::size_t longest);

} // namespace platform
