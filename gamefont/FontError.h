// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace gamefont {

// A game file that cannot give the font, naming the file and what is wrong with it.
class FontError : public std::runtime_error {
public:
  FontError(const std::string &file, const std::string &fault) : std::runtime_error(file + ": " + fault) {}
};

} // namespace gamefont
