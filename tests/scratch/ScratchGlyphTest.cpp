// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch/ScratchGlyph.h"
#include "charset/GlyphTable.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Tests the writer of the scratch glyph in tilk2.bmp. SetUp gives each test a start-up folder
// holding the program's files and loads the glyph table from it, and that table is what every
// write copies from. The file is 1142 bytes: 1078 bytes of headers and palette, then one 8 x 8
// cell at one byte a pixel. The tests check that a write changes only those 64 bytes, and that a
// file of another shape or a link is left as it was.
class ScratchGlyph : public ::testing::Test {
protected:
  void SetUp() override {
    installProgramFiles(dir);
    charset::loadGlyphTable(table);
  }
  StartupDir dir;
  charset::GlyphPixels table;
};

TEST_F(ScratchGlyph, WritesTheCellBottomRowFirstAndTouchesNothingElse) {
  const std::string before = readFile("tilk2.bmp");

  // Cell 13,9 covers fixture pixels x 104 to 111 and y 72 to 79; its top row, gy 0, lands at
  // offset 1078 + 7 * 8 = 1134, the file's last row.
  scratch::WriteScratchGlyph(table, 13, 9);

  const std::string after = readFile("tilk2.bmp");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 1078), before.substr(0, 1078));
  for (int gy = 0; gy < 8; ++gy)
    for (int gx = 0; gx < 8; ++gx)
      EXPECT_EQ(static_cast<std::uint8_t>(after[1078 + (7 - gy) * 8 + gx]), fixturePixel(8 * 13 + gx, 8 * 9 + gy))
          << gx << "," << gy;

  scratch::BlankScratchGlyph();
  // Blanking keeps the headers and sets all 64 pixel bytes to zero.
  EXPECT_EQ(readFile("tilk2.bmp"), before.substr(0, 1078) + std::string(64, '\0'));
}

TEST_F(ScratchGlyph, FailuresLeaveTheFileAsItWas) {
  const std::string shipped = shippedScratch();
  struct Case {
    const char *what;
    std::string content; // empty: no file at all
    bool readOnly;
    const char *message;
  };
  // The sizes bracket 1142: 1141 is one pixel short, and 1143 is one byte more.
  const std::vector<Case> cases = {
      {"missing", "", false, "File not found"},
      {"shorter than its headers", shipped.substr(0, 1000), false, "Read beyond end of file"},
      {"headers without all pixels", shipped.substr(0, 1100), false, "Read beyond end of file"},
      {"one pixel short", shipped.substr(0, 1141), false, "Read beyond end of file"},
      {"read-only", shipped, true, "File access denied"},
      // Only our own picture is written to: the size and the headers say what a file is.
      {"one byte more", shipped + "x", false, "Bitmap image is not valid"},
      {"2 colours a byte", std::string(shipped).replace(28, 1, "\x04"), false, "Bitmap image is not valid"},
      {"16 x 4 pixels", std::string(shipped).replace(18, 1, "\x10").replace(22, 1, "\x04"), false,
       "Bitmap image is not valid"},
      {"a text of the same size", std::string(1142, 'Q'), false, "Bitmap image is not valid"},
  };
  std::error_code ignored;
  for (const auto &c : cases) {
    std::filesystem::remove("tilk2.bmp", ignored);
    if (!c.content.empty())
      writeFile("tilk2.bmp", c.content);
    if (c.readOnly)
      makeReadOnly("tilk2.bmp");
    EXPECT_EQ(failureOf([&] { scratch::WriteScratchGlyph(table, 1, 1); }), c.message) << c.what;
    EXPECT_EQ(readFile("tilk2.bmp"), c.content) << c.what;
    EXPECT_EQ(exists("tilk2.bmp"), !c.content.empty()) << c.what;
    // Gives the owner write access back after the read-only case, so the next case can remove the
    // file; the error is ignored where no file exists.
    std::filesystem::permissions("tilk2.bmp", std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
}

TEST_F(ScratchGlyph, ALinkIsNeverFollowedWhereverItLeads) {
  writeFile("notes.txt", shippedScratch());
  std::filesystem::remove("tilk2.bmp");
  std::filesystem::create_symlink("notes.txt", "tilk2.bmp");
  // Both the write and the blank refuse the link, so notes.txt keeps its bytes and the link stays
  // a link.
  EXPECT_EQ(failureOf([&] { scratch::WriteScratchGlyph(table, 1, 1); }), "File access denied");
  EXPECT_EQ(failureOf([&] { scratch::BlankScratchGlyph(); }), "File access denied");
  EXPECT_EQ(readFile("notes.txt"), shippedScratch());
  EXPECT_TRUE(std::filesystem::is_symlink("tilk2.bmp"));
}

} // namespace
