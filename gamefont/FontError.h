// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <stdexcept>
#include <string>

namespace gamefont {

// A game file that cannot give the font, naming the file and what is wrong with it.
class FontError : public std::runtime_error {
public:
  FontError(const platform::Text &file, const platform::Text &fault)
      : std::runtime_error(file.english() + ": " + fault.english()), text_{GLYPHNICK_TEXT("gamefont", "%1: %2"),
                                                                           {file, fault}} {}
  // The message for the windows, translated there.
  const platform::Text &text() const { return text_; }

private:
  platform::Text text_;
};

} // namespace gamefont
