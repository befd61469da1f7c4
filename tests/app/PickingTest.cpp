// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CharsetLayout.h"
#include "support/GlyphnickRun.h"

#include <cmath>

using namespace testing_support;

namespace {

class Picking : public GlyphnickRun {
protected:
  void SetUp() override { start(); }
  // What a click leaves behind: the scratch glyph and the nick.
  void expectPicked(int column, int row, const std::string &nickAfter) {
    EXPECT_EQ(scratchPixels(), fixtureGlyph(column, row)) << "cell " << column << "," << row;
    EXPECT_EQ(nick(), nickAfter);
  }
};

TEST_F(Picking, EachPartOfThePictureAddsItsCodeAndShowsItsGlyph) {
  struct Pick {
    int column, row;
    char code;
  };
  const std::vector<Pick> picks = {
      {1, 2, 'A'},     {0, 0, ' '},      {2, 0, '"'},      {9, 6, '\xA9'},  {15, 11, '\xFF'}, {0, 12, '\x92'},
      {9, 12, '\x9B'}, {10, 13, '\x0B'}, {11, 13, '\x1C'}, {6, 14, '\x89'}, {0, 13, '\x9D'},  {12, 13, '\x8E'},
  };
  std::string expected;
  for (const auto &pick : picks) {
    ui->clickCell(pick.column, pick.row);
    expected.push_back(pick.code);
    expectPicked(pick.column, pick.row, expected);
  }
  for (std::size_t k = 1; k <= 15; ++k)
    EXPECT_EQ(ui->cellIndices(int(k)),
              k <= picks.size() ? fixtureGlyph(picks[k - 1].column, picks[k - 1].row) : kBlankGlyph)
        << "cell " << k;
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Picking, TheGlyphUnderThePointerIsTheGlyphPicked) {
  const QSize size = ui->picture()->size();
  // Each pick starts from an empty nick, so that every one adds its glyph.
  const auto clickPicture = [this](QPoint point) {
    ui->click("Errase");
    ui->clickPicture(point);
  };
  // One pixel either side of every inner boundary, and the picture's outer edges.
  for (int c = 1; c < 16; ++c) {
    const int boundary = int(std::ceil(c * size.width() / 16.0));
    clickPicture({boundary - 1, 5});
    EXPECT_EQ(scratchPixels(), fixtureGlyph(c - 1, 0)) << "left of column " << c;
    clickPicture({boundary, 5});
    EXPECT_EQ(scratchPixels(), fixtureGlyph(c, 0)) << "column " << c;
  }
  for (int r = 1; r < 15; ++r) {
    const int boundary = int(std::ceil(r * size.height() / 15.0));
    clickPicture({5, boundary - 1});
    EXPECT_EQ(scratchPixels(), fixtureGlyph(0, r - 1)) << "above row " << r;
    clickPicture({5, boundary});
    EXPECT_EQ(scratchPixels(), fixtureGlyph(0, r)) << "row " << r;
  }
  clickPicture({size.width() - 1, size.height() - 1});
  EXPECT_EQ(scratchPixels(), fixtureGlyph(15, 14));
  clickPicture({1, 0});
  EXPECT_EQ(scratchPixels(), fixtureGlyph(0, 0));
  clickPicture({size.width() - 1, 0});
  EXPECT_EQ(scratchPixels(), fixtureGlyph(15, 0));
  clickPicture({0, size.height() - 1});
  EXPECT_EQ(scratchPixels(), fixtureGlyph(0, 14));
}

// A click that adds nothing writes nothing: the scratch glyph stays the last one added.
TEST_F(Picking, AFullNickTakesNoMoreAndWritesNothing) {
  for (int i = 0; i < 15; ++i)
    ui->clickCell(i, 2);
  const std::string full = nick();
  ASSERT_EQ(full, "@ABCDEFGHIJKLMN");
  ui->markStatus();
  ui->clickCell(5, 7);
  expectPicked(14, 2, full);
  EXPECT_EQ(ui->status(), "Nick is full: 15 characters");
  EXPECT_EQ(ui->cellIndices(15), fixtureGlyph(14, 2));
}

TEST_F(Picking, ABackgroundCellAddsNothingAndEmptiesTheStatus) {
  ui->clickCell(1, 2);
  ui->markStatus();
  ui->clickCell(12, 12);
  expectPicked(12, 12, "A");
  EXPECT_EQ(ui->status(), "");
  EXPECT_EQ(ui->cellIndices(2), kBlankGlyph);
}

TEST_F(Picking, BackSpaceFreesTheCellForTheNextPick) {
  for (int c = 1; c <= 5; ++c)
    ui->clickCell(c, 2);
  for (int i = 0; i < 3; ++i)
    ui->click("BackSpace");
  EXPECT_EQ(nick(), "AB");
  for (int k = 3; k <= 5; ++k)
    EXPECT_EQ(ui->cellIndices(k), kBlankGlyph) << "cell " << k;
  ui->clickCell(3, 2);
  EXPECT_EQ(nick(), "ABC");
  EXPECT_EQ(ui->cellIndices(3), fixtureGlyph(3, 2));
}

TEST_F(Picking, ErraseEmptiesTheNickAndTheStrip) {
  for (int c = 1; c <= 4; ++c)
    ui->clickCell(c, 8);
  ui->chooseMenu("Name1", "Errase1");
  EXPECT_EQ(ui->status(), "Nick errased...");
  EXPECT_EQ(nick(), "");
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(ui->cellIndices(k), kBlankGlyph) << "cell " << k;
  ui->click("Save");
  EXPECT_EQ(ui->status(), "No nick, cannot save");
  EXPECT_EQ(readFile("tilk2.bmp").substr(0, 1078), shippedScratch().substr(0, 1078));
}

// Each way the scratch picture breaks under a running Glyphnick: the box names the file, and a
// pick, BackSpace or Errase leaves nick, strip and status as they were, the file no larger.
TEST_F(Picking, ABrokenScratchPictureChangesNothing) {
  const std::string scratchPath = dir.file("tilk2.bmp");
  for (const auto &c : brokenScratchPictures()) {
    SCOPED_TRACE(c.what);
    removeFile("tilk2.bmp");
    writeFile("tilk2.bmp", shippedScratch());
    ui->click("Errase");
    ui->clickCell(1, 2);
    ui->clickCell(2, 2);
    c.breakIt();
    const std::size_t sizeBefore = exists("tilk2.bmp") ? readFile("tilk2.bmp").size() : 0;
    for (const std::string command : {"pick", "BackSpace", "Errase"}) {
      SCOPED_TRACE(command);
      ui->markStatus();
      const auto shown = boxes.texts().size();
      if (command == "pick")
        ui->clickCell(3, 2);
      else
        ui->click(command.c_str());
      EXPECT_EQ(boxes.texts().mid(shown), QStringList{c.message});
      EXPECT_EQ(boxes.paths().value(boxes.paths().size() - 1), QString::fromStdString(scratchPath));
      EXPECT_EQ(nick(), "AB");
      EXPECT_EQ(program->Form1->strip().shownNick().bytes(), "AB");
      for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(ui->cellIndices(k), k <= 2 ? fixtureGlyph(k, 2) : kBlankGlyph) << "cell " << k;
      EXPECT_EQ(exists("tilk2.bmp") ? readFile("tilk2.bmp").size() : 0, sizeBefore) << "file grew or shrank";
      // A pick empties the status line before it fails, as every pick does.
      EXPECT_EQ(ui->status(), command == "pick" ? QString() : MainWindowDriver::kStatusMark);
    }
  }
  // Mended, even with garbage pixels, which a pick overwrites, the next pick lands in the next cell.
  std::string garbage = shippedScratch();
  for (std::size_t i = charset::kPixelDataOffset; i < garbage.size(); ++i)
    garbage[i] = static_cast<char>(i * 37);
  std::filesystem::remove("tilk2.bmp");
  writeFile("tilk2.bmp", garbage);
  ui->clickCell(3, 2);
  expectPicked(3, 2, "ABC");
  EXPECT_EQ(ui->cellIndices(3), fixtureGlyph(3, 2));
}

} // namespace
