// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/NickBytes.h"

#include "charset/CellCode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(NickBytes, KeepsWhatANickHoldsAndNamesCutsAndCodesWithoutAGlyph) {
  struct Case {
    std::string bytes;
    std::string nick;
    std::size_t cutFrom;
    std::vector<std::uint8_t> withoutGlyph;
  };
  const std::vector<Case> cases = {
      {"", "", 0, {}},
      {"Abc", "Abc", 0, {}},
      {std::string(15, 'x'), std::string(15, 'x'), 0, {}},
      {std::string(16, 'x'), std::string(15, 'x'), 16, {}},
      {std::string(1000, 'x'), std::string(15, 'x'), 1000, {}},
      // Each code once, in the order the nick first has it; NUL is a byte like any other.
      {std::string("\x0E"
                   "a\x01\x0E\x01\0",
                   6),
       std::string("\x0E"
                   "a\x01\x0E\x01\0",
                   6),
       0,
       {14, 1, 0}},
      // Only what is kept is looked at: the cut code 1 is not named.
      {std::string(15, 'x') + "\x01", std::string(15, 'x'), 16, {}},
  };
  for (const auto &c : cases) {
    const nicktext::NickBytes read = nicktext::nickOfBytes(c.bytes);
    EXPECT_EQ(read.nick.bytes(), c.nick) << c.bytes.size();
    EXPECT_EQ(read.cutFrom, c.cutFrom) << c.bytes.size();
    EXPECT_EQ(read.withoutGlyph, c.withoutGlyph) << c.bytes.size();
    for (std::uint8_t code : read.withoutGlyph)
      EXPECT_FALSE(charset::cellOfCode(code)) << int(code);
  }
}

} // namespace
