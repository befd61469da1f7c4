// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Unequal lengths never match, and each byte goes through unsigned char so tolower never sees a
  // negative value.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  // The result keeps the length of `text`.
  for (char &c : lower)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

} // namespace platform
