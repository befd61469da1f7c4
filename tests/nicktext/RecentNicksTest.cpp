// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/RecentNicks.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

using nicktext::RecentNicks;
using testing_support::nickOf;

namespace {

// Turns the remembered nicks into byte strings, in the order nicks() gives them, for comparison.
std::vector<std::string> bytesOf(const RecentNicks &recent) {
  std::vector<std::string> all;
  for (const auto &nick : recent.nicks())
    all.push_back(nick.bytes());
  return all;
}

// Twelve nicks n0 to n11 fill the list; with kKept at ten, n0 and n1 are pushed out.
TEST(RecentNicks, NewestFirstEachOnceTenAtMost) {
  RecentNicks recent;
  for (int i = 0; i < 12; ++i)
    recent.remember(nickOf("n" + std::to_string(i)));
  // Remembering a nick that is already kept moves it to the front rather than keeping it twice.
  recent.remember(nickOf("n5"));
  // An empty nick is not put in front of the others.
  recent.remember(nick::NickString());
  const auto nicks = bytesOf(recent);
  ASSERT_EQ(nicks.size(), RecentNicks::kKept);
  EXPECT_EQ(nicks.front(), "n5");
  EXPECT_EQ(nicks[1], "n11");
  EXPECT_EQ(std::count(nicks.begin(), nicks.end(), "n5"), 1);
  EXPECT_EQ(std::count(nicks.begin(), nicks.end(), "n1"), 0);
}

// NUL, line breaks, the settings file's separators and bytes above 127 must all come back
// unchanged, and the stored form must fit on one line.
TEST(RecentNicks, EveryByteSurvivesTheSettingsLine) {
  RecentNicks recent;
  recent.remember(nickOf(std::string("\0\r\n=,\"", 6)));
  recent.remember(nickOf("\xFF\x80\xC1 a"));
  const std::string line = recent.stored();
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(bytesOf(RecentNicks::fromStored(line)), bytesOf(recent));
}

// The stored line holds two hex digits per byte, with commas between nicks. Entries that are not
// whole hex, or that decode to more than fifteen bytes, are skipped. A repeated nick is kept once,
// and empty entries are ignored.
TEST(RecentNicks, PassesOverWhatItDidNotWrite) {
  const std::string fifteen(30, 'a');
  const struct {
    std::string stored;
    std::vector<std::string> nicks;
  } cases[] = {
      {"", {}},
      {"4142,zz,41", {"AB", "A"}},
      {"414,", {}},
      {fifteen + "aa," + fifteen, {std::string(15, '\xAA')}},
      {"41,41,42", {"A", "B"}},
      {std::string(100000, ','), {}},
  };
  // Only the first 40 characters are shown, so the case of 100,000 commas stays short in the
  // failure output.
  for (const auto &c : cases)
    EXPECT_EQ(bytesOf(RecentNicks::fromStored(c.stored)), c.nicks) << c.stored.substr(0, 40);
}

} // namespace
