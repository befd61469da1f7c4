// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, CaseIsIgnoredForAsciiLettersOnly) {
  EXPECT_TRUE(platform::equalsIgnoringCase("CONCHARS", "conchars"));
  EXPECT_TRUE(platform::equalsIgnoringCase("Name", "nAME"));
  EXPECT_FALSE(platform::equalsIgnoringCase("name", "names"));
  EXPECT_FALSE(platform::equalsIgnoringCase("name", "nam"));
  // Bytes of the second colour are not letters: 0xC1 is not 'A' + 128 folded to 'a'.
  EXPECT_FALSE(platform::equalsIgnoringCase("\xC1", "\xE1"));
  EXPECT_FALSE(platform::equalsIgnoringCase("\xC1", "A"));
}

} // namespace
