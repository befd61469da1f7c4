// SPDX-License-Identifier: GPL-3.0-or-later
// Which leftovers a write removes from its folder, the same on every system.
#include "platform/WholeFile.h"
#include "support/TestFiles.h"

#include <chrono>
#include <filesystem>
#include <system_error>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

TEST(Leftovers, OldStyleNamesGoOnceTenMinutesOldAndStrangersStay) {
  StartupDir dir;
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Case {
    const char *name;
    bool old;
    bool removed;
  };
  const Case cases[] = {
      {".glyphnick-a1B2c3", true, true},   // an older version's, an hour old
      {".glyphnick-d4E5f6", false, false}, // an older version's, still being written
      {".glyphnick-a1B2c3d", true, false}, // one letter too many for an older version's
      {".glyphnick-12x-3", true, false},   // no process id before the dash
      {".glyphnick--3", true, false},      // nor here
      {".glyphnick-notes", true, false},   // a name of the user's own
      {"glyphnick-a1B2c3", true, false},   // not hidden: not ours
  };
  for (const auto &c : cases) {
    writeFile(c.name, "name \"half");
    if (c.old)
      fs::last_write_time(c.name, anHourAgo);
  }
  fs::create_directory(".glyphnick-e7F8g9");
  // Aged where the system lets the test do it (MinGW's library cannot age a folder).
  std::error_code ignored;
  fs::last_write_time(".glyphnick-e7F8g9", anHourAgo, ignored);
  ASSERT_EQ(failureOf([] { platform::replaceWholeFile("nick.cfg", "name \"new\"\r\n"); }), "");
  for (const auto &c : cases)
    EXPECT_EQ(exists(c.name), !c.removed) << c.name;
  EXPECT_TRUE(exists(".glyphnick-e7F8g9")) << "a folder is never a leftover";
  EXPECT_EQ(readFile("nick.cfg"), "name \"new\"\r\n");
}

} // namespace
