// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ScratchImage.h"
#include "charset/GlyphTable.h"
#include "scratch/ScratchGlyph.h"
#include "scratch/ScratchPalette.h"
#include "support/Fixtures.h"
#include "widgets/ImageControl.h"

#include <QImage>
#include <functional>

using namespace testing_support;

namespace {

// The cells show the picture as written, without reading it back: it must be the very picture a
// BMP reader finds in the file, in whatever palette the file holds.
TEST(ScratchImage, TheWrittenPictureIsWhatTheFileHolds) {
  // The setup is inline, not in a fixture: the picture file and the glyph table live in this
  // test's own startup folder.
  StartupDir dir;
  installProgramFiles(dir);
  charset::GlyphPixels table;
  charset::loadGlyphTable(table);
  charset::RgbPalette reddish{};
  for (std::size_t i = 0; i < reddish.size(); ++i)
    reddish[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 255 - i / 3 : i % 3 == 1 ? i / 3 : 7);
  struct Case {
    const char *what;
    std::function<scratch::ScratchPicture()> write;
  };
  const std::vector<Case> cases = {
      {"a glyph", [&] { return scratch::WriteScratchGlyph(table, 13, 9); }},
      {"a blank", [] { return scratch::BlankScratchGlyph(); }},
      {"the placeholder", [] { return scratch::patchScratchPixels(scratch::placeholderGlyph()); }},
      {"a glyph in another palette",
       [&] {
         scratch::patchScratchPalette(reddish);
         return scratch::WriteScratchGlyph(table, 2, 10);
       }},
  };
  for (const auto &c : cases) {
    const scratch::ScratchPicture written = c.write();
    EXPECT_EQ(written, readFile("tilk2.bmp")) << c.what;
    // The picture the writer returned, rendered by preview, must match what the widget's BMP
    // reader finds in the file.
    const QImage shown = preview::scratchImage(written).convertToFormat(QImage::Format_RGB32);
    const QImage read =
        widgets::ImageControl::readBitmapFile("tilk2.bmp", QSize(8, 8)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, read) << c.what;
  }
  // 1141 bytes is one byte short of a whole picture, so rendering refuses it.
  EXPECT_EQ(failureOf([] { preview::scratchImage(shippedScratch().substr(0, 1141)); }), "Bitmap image is not valid");
}

} // namespace
