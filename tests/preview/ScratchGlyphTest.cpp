// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ScratchGlyph.h"
#include "charset/GlyphTable.h"
#include "platform/AppError.h"
#include "preview/ScratchImage.h"
#include "preview/ScratchPalette.h"
#include "support/Fixtures.h"
#include "widgets/ImageControl.h"

#include <QImage>
#include <functional>

using namespace testing_support;

namespace {

// Each test starts in a fresh startup folder with the program's files installed and the glyph
// table loaded from them.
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

  // Writes the glyph of cell column 13, row 9 into tilk2.bmp.
  preview::WriteScratchGlyph(table, 13, 9);

  const std::string after = readFile("tilk2.bmp");
  ASSERT_EQ(after.size(), before.size());
  // The first 1078 bytes must be unchanged: 54 header bytes and 256 palette entries of 4 bytes.
  // Only the 64 pixel bytes after them may change.
  EXPECT_EQ(after.substr(0, 1078), before.substr(0, 1078));
  // BMP rows are stored bottom row first, so glyph row gy is in file row 7 - gy. For example, gy =
  // 0 is at offset 1078 + 56.
  for (int gy = 0; gy < 8; ++gy)
    for (int gx = 0; gx < 8; ++gx)
      EXPECT_EQ(static_cast<std::uint8_t>(after[1078 + (7 - gy) * 8 + gx]), fixturePixel(8 * 13 + gx, 8 * 9 + gy))
          << gx << "," << gy;

  preview::BlankScratchGlyph();
  // Blanking leaves the headers and palette alone and sets all 64 pixel bytes to index 0.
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
  // A whole picture is 1078 + 64 = 1142 bytes. 1000 stops inside the headers, 1100 partway through
  // the pixels, and 1141 one byte short.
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
    // Each case starts with no tilk2.bmp; the error code is ignored when there is none to remove.
    std::filesystem::remove("tilk2.bmp", ignored);
    if (!c.content.empty())
      writeFile("tilk2.bmp", c.content);
    if (c.readOnly)
      makeReadOnly("tilk2.bmp");
    EXPECT_EQ(failureOf([&] { preview::WriteScratchGlyph(table, 1, 1); }), c.message) << c.what;
    // For "missing", readFile of the absent file is expected to match the empty content, and
    // exists must be false.
    EXPECT_EQ(readFile("tilk2.bmp"), c.content) << c.what;
    EXPECT_EQ(exists("tilk2.bmp"), !c.content.empty()) << c.what;
    // Owner rights are given back after the read-only case, so the next case can remove the file.
    std::filesystem::permissions("tilk2.bmp", std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
}

TEST_F(ScratchGlyph, ALinkIsNeverFollowedWhereverItLeads) {
  writeFile("notes.txt", shippedScratch());
  std::filesystem::remove("tilk2.bmp");
  std::filesystem::create_symlink("notes.txt", "tilk2.bmp");
  // Writing and blanking both refuse a link to a file with valid content, and the link target is
  // left as it was.
  EXPECT_EQ(failureOf([&] { preview::WriteScratchGlyph(table, 1, 1); }), "File access denied");
  EXPECT_EQ(failureOf([&] { preview::BlankScratchGlyph(); }), "File access denied");
  EXPECT_EQ(readFile("notes.txt"), shippedScratch());
  EXPECT_TRUE(std::filesystem::is_symlink("tilk2.bmp"));
}

// The cells show the picture as written, without reading it back: it must be the very picture a
// BMP reader finds in the file, in whatever palette the file holds.
TEST_F(ScratchGlyph, TheWrittenPictureIsWhatTheFileHolds) {
  charset::RgbPalette reddish{};
  // Each entry differs from the shipped palette. Entries 0 to 3, for example, come out as 255, 0,
  // 7 and 254.
  for (std::size_t i = 0; i < reddish.size(); ++i)
    reddish[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 255 - i / 3 : i % 3 == 1 ? i / 3 : 7);
  struct Case {
    const char *what;
    std::function<preview::ScratchPicture()> write;
  };
  const std::vector<Case> cases = {
      {"a glyph", [&] { return preview::WriteScratchGlyph(table, 13, 9); }},
      {"a blank", [] { return preview::BlankScratchGlyph(); }},
      {"the placeholder", [] { return preview::patchScratchPixels(preview::placeholderGlyph()); }},
      {"a glyph in another palette",
       [&] {
         // The palette is patched before the glyph is written, so the file the write returns holds
         // the new colours.
         preview::patchScratchPalette(reddish);
         return preview::WriteScratchGlyph(table, 2, 10);
       }},
  };
  for (const auto &c : cases) {
    const preview::ScratchPicture written = c.write();
    // The returned picture must equal the file's bytes exactly.
    EXPECT_EQ(written, readFile("tilk2.bmp")) << c.what;
    // Both images go to RGB32 so the comparison is of colours, not of the indexed format each one
    // was made in.
    const QImage shown = preview::scratchImage(written).convertToFormat(QImage::Format_RGB32);
    const QImage read =
        widgets::ImageControl::readBitmapFile("tilk2.bmp", QSize(8, 8)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, read) << c.what;
  }
  // Rendering a picture one byte short is refused, just as writing to such a file is.
  EXPECT_EQ(failureOf([] { preview::scratchImage(shippedScratch().substr(0, 1141)); }), "Bitmap image is not valid");
}

} // namespace
