// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview strip shows a person, pixel by pixel: the window's own drawing of the cells
// with the strip's frame, cursor mark and dots over them.

#include "charset/CellCode.h"
#include "charset/GlyphTable.h"
#include "preview/StripView.h"
#include "support/GlyphnickRun.h"

#include <QImage>
#include <QPalette>
#include <sstream>

using namespace testing_support;

namespace {

// The shipped palette, which the scratch picture and so every cell shows its indices in.
QRgb paletteColour(int index) {
  static const std::string scratch = shippedScratch();
  const auto byte = [&](int i) { return static_cast<std::uint8_t>(scratch[std::size_t(54 + 4 * index + i)]); };
  return qRgb(byte(2), byte(1), byte(0));
}

// The fixture charset with the glyph of `code` blank.
std::string charsetWithBlank(std::uint8_t code) {
  std::string bytes = fixtureCharset();
  const auto cell = charset::cellOfCode(code);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int fileRow = charset::kPictureHeight - 1 - (cell->row * 8 + y);
      bytes[std::size_t(charset::kPixelDataOffset + fileRow * charset::kPictureWidth + cell->column * 8 + x)] = 0;
    }
  return bytes;
}

class StripPixels : public GlyphnickRun {
protected:
  void startWith(const std::string &charsetBytes) {
    writeFile("tilk.bmp", charsetBytes);
    start(false);
    strip = program->Form1->findChild<preview::StripView *>("strip");
    ASSERT_NE(strip, nullptr);
  }
  void pick(const std::string &nickBytes) {
    for (char c : nickBytes) {
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(c));
      ui->clickCell(cell->column, cell->row);
    }
    ASSERT_EQ(nick(), nickBytes);
  }
  // The strip's area of the window as the window draws it: the cells, with the strip over them.
  QImage shown() const {
    return strip->parentWidget()->grab(strip->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The first pixel of cell k (1 to 15) in `image` that is not `index(x, y)` of the 8 x 8 glyph
  // doubled, or "" when the whole cell is the glyph.
  std::string differenceInCell(const QImage &image, int k, const std::function<int(int, int)> &index) const {
    const QRect cell = strip->cellRect(k - 1);
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        const QRgb expected = paletteColour(index(x * 8 / cell.width(), y * 8 / cell.height()));
        const QRgb seen = image.pixel(cell.left() + x, cell.top() + y) | 0xff000000u;
        if (seen != expected) {
          std::ostringstream out;
          out << "cell " << k << " pixel (" << x << ", " << y << ") is #" << std::hex << seen << ", the glyph #"
              << expected;
          return out.str();
        }
      }
    return "";
  }
  static std::function<int(int, int)> fixtureGlyphOf(std::uint8_t code) {
    const auto cell = *charset::cellOfCode(code);
    return [cell](int x, int y) { return fixturePixel(cell.column * 8 + x, cell.row * 8 + y); };
  }
  static int blank(int, int) { return 0; }

  preview::StripView *strip = nullptr;
};

TEST_F(StripPixels, EveryGlyphShowsWholeWhereverTheCursorIs) {
  // The fixture's glyphs have ink in all 64 pixels, the first and last columns included.
  startWith(fixtureCharset());
  const std::string full = "ABCDEFGHIJKLMNO";
  pick(full);
  const QColor mark = strip->palette().color(QPalette::Highlight);
  ASSERT_NE(mark, strip->palette().color(QPalette::Mid)) << "the mark must stand apart from the frame";
  QTest::keyClick(strip, Qt::Key_Home);
  for (int position = 0; position <= 15; ++position) {
    if (position > 0)
      QTest::keyClick(strip, Qt::Key_Right);
    ASSERT_EQ(strip->cursorPosition(), position);
    const QImage image = shown();
    for (int k = 1; k <= 15; ++k)
      EXPECT_EQ(differenceInCell(image, k, fixtureGlyphOf(std::uint8_t(full[std::size_t(k - 1)]))), "")
          << "cursor at " << position;

    // The cursor's mark: wholly above the cells, centred on the boundary it stands for.
    QRect marked;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == mark)
          marked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(marked.isEmpty()) << "cursor at " << position;
    const int boundary = position < 15 ? strip->cellRect(position).left() : strip->cellRect(14).right() + 1;
    EXPECT_EQ(marked.left() + marked.width() / 2, boundary) << "cursor at " << position;
    EXPECT_EQ(marked.width() % 2, 0) << "cursor at " << position;
    EXPECT_LT(marked.bottom(), strip->cellRect(0).top()) << "cursor at " << position;
  }
}

TEST_F(StripPixels, ADotMarksABlankCharacterOnly) {
  const std::string nickBytes = "A A\xA0";
  startWith(charsetWithBlank(' '));
  pick(nickBytes);
  QImage image = shown();
  EXPECT_EQ(differenceInCell(image, 1, fixtureGlyphOf('A')), "");
  EXPECT_EQ(differenceInCell(image, 3, fixtureGlyphOf('A')), "");
  // The brown-red space keeps its ink in this charset, so nothing is drawn over it.
  EXPECT_EQ(differenceInCell(image, 4, fixtureGlyphOf(0xA0)), "");
  for (int k = 5; k <= 15; ++k)
    EXPECT_EQ(differenceInCell(image, k, blank), "") << "beyond the nick, no dot";
  // The blank space: black but for a dot near the foot of the cell.
  const QRect cell = strip->cellRect(1);
  int dotted = 0;
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      if ((image.pixel(cell.left() + x, cell.top() + y) | 0xff000000u) != paletteColour(0)) {
        ++dotted;
        EXPECT_GE(y, cell.height() / 2);
      }
  EXPECT_GT(dotted, 0) << "the space shows a dot";
  EXPECT_LE(dotted, 4);

  // The dot goes with the space.
  for (int i = 0; i < 3; ++i)
    ui->click("BackSpace");
  image = shown();
  EXPECT_EQ(differenceInCell(image, 2, blank), "");
}

} // namespace
