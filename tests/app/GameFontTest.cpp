// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontSwitch.h"
#include "charset/CellCode.h"
#include "gamefiles/GameFiles.h"
#include "options/OptionsDriver.h"
#include "scratch/ScratchGlyph.h"
#include "support/GlyphnickRun.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Bytes 54 to 1077 of a bitmap: its palette as blue, green, red, 0.
std::string bitmapPalette(const std::string &rgb) {
  // Builds the 1024-byte palette of an 8-bit bitmap from 256 red, green, blue triples, so rgb must
  // hold at least 768 bytes. For example, the triple at bytes 3 to 5 becomes bytes 4 to 7 as its
  // blue, green, red and a zero.
  std::string bgr0;
  for (std::size_t i = 0; i < 256; ++i)
    bgr0 += {rgb[3 * i + 2], rgb[3 * i + 1], rgb[3 * i], '\0'};
  return bgr0;
}
// Offset 54 skips the 14-byte file header and the 40-byte info header of the bitmap, and 1024 is
// 256 palette entries of four bytes each.
std::string scratchPalette() { return readFile("tilk2.bmp").substr(54, 1024); }

// Each test gets a game folder whose id1/pak0.pak is the fixture pak, written before start() so
// that start-up finds a game font.
class GameFont : public GlyphnickRun {
protected:
  void SetUp() override {
    makeGameFolder();
    writeFile(gameDir + "/id1/pak0.pak", fixturePak());
  }

  // The picture shows the fixture game font: its glyph per coded cell, background elsewhere,
  // in the game's palette.
  void expectGamePicture() {
    const QImage shown = ui->picture()->picture();
    // 128 by 120 is 16 columns by 15 rows of 8 by 8 cells.
    ASSERT_EQ(shown.size(), QSize(128, 120));
    ASSERT_EQ(shown.format(), QImage::Format_Indexed8);
    for (int row = 0; row < 15; ++row)
      for (int column = 0; column < 16; ++column) {
        // CellCode yields no value for a cell that codes nothing, and such a cell must be all
        // index 0.
        const auto code = charset::CellCode(column, row);
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x)
            ASSERT_EQ(shown.pixelIndex(8 * column + x, 8 * row + y), code ? fontPixel(*code, x, y) : 0)
                << "cell " << column << "," << row;
      }
    const std::string palette = fixturePalette();
    for (int i = 0; i < 256; ++i)
      ASSERT_EQ(shown.color(i),
                qRgb(std::uint8_t(palette[3 * i]), std::uint8_t(palette[3 * i + 1]), std::uint8_t(palette[3 * i + 2])))
          << "colour " << i;
  }
  // Clicks row 2, columns 1 to 3, which the tests below expect to give the nick "ABC".
  void pickABC() {
    for (int c = 1; c <= 3; ++c)
      ui->clickCell(c, 2);
  }
};

// The pick codes go into the nick as raw bytes, the strip draws them from the game's font, and
// saving writes them to id1 while the pak stays untouched.
TEST_F(GameFont, StartsInTheGameFontAndPicksFromIt) {
  start();
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  expectGamePicture();
  // The game's palette has replaced the scratch picture's, reordered to the bitmap's blue, green,
  // red, zero.
  EXPECT_EQ(scratchPalette(), bitmapPalette(fixturePalette()));
  // The rest of the scratch picture is as shipped.
  EXPECT_EQ(readFile("tilk2.bmp").substr(0, 54), shippedScratch().substr(0, 54));
  // With the header and the size unchanged, only the bytes after the header can differ from the
  // shipped scratch picture.
  EXPECT_EQ(readFile("tilk2.bmp").size(), shippedScratch().size());
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(ui->cellIndices(k), kBlankGlyph) << "cell " << k;

  ui->clickCell(1, 2);
  EXPECT_EQ(scratchPixels(), fontGlyph('A'));
  ui->clickCell(9, 7);  // 160 + 16 + 9
  ui->clickCell(3, 13); // the special row: 128
  EXPECT_EQ(scratchPixels(), fontGlyph(128));
  // The three picks become the bytes 'A', 0xB9 and 0x80, unchanged.
  EXPECT_EQ(nick(), "A\xB9\x80");
  EXPECT_EQ(ui->cellIndices(1), fontGlyph('A'));
  EXPECT_EQ(ui->cellIndices(2), fontGlyph(0xB9));
  EXPECT_EQ(ui->cellIndices(3), fontGlyph(0x80));
  // The preview cell uses the picture's colour table, checked at the palette index of A's top-left
  // pixel.
  EXPECT_EQ(ui->previewCell(1)->picture().color(fontPixel('A', 0, 0)),
            ui->picture()->picture().color(fontPixel('A', 0, 0)));

  EXPECT_FALSE(ui->saveAs("nick.cfg"));
  // The saved file holds the raw bytes between quotes and ends in a carriage return and line feed.
  EXPECT_EQ(readFile(gameDir + "/id1/nick.cfg"), "name \"A\xB9\x80\"\r\n");
  EXPECT_EQ(readFile(gameDir + "/id1/pak0.pak"), fixturePak()) << "the game's files are only read";
  // No message box appeared during the whole run.
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(GameFont, TheViewMenuSwitchesFontsKeepingTheNick) {
  start();
  pickABC();
  const QImage shipped(QStringLiteral(":/pictures/tilk.bmp"));

  // Switching to the shipped font redraws the picked cells from the shipped picture but keeps the
  // codes in the nick.
  ui->chooseMenu("viewMenu", "glyphnickFontItem");
  EXPECT_EQ(ui->status(), "Showing Glyphnick's font");
  EXPECT_EQ(ui->picture()->picture(), shipped);
  EXPECT_EQ(nick(), "ABC");
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(ui->cellIndices(c), fixtureGlyph(c, 2)) << "cell " << c;
  for (int k = 4; k <= 15; ++k)
    EXPECT_EQ(ui->cellIndices(k), kBlankGlyph) << "cell " << k;
  // The scratch palette goes back to the shipped one.
  EXPECT_EQ(scratchPalette(), shippedScratch().substr(54, 1024));
  // A pick in the shipped font extends the same nick to "ABCD".
  ui->clickCell(4, 2);
  EXPECT_EQ(ui->cellIndices(4), fixtureGlyph(4, 2));

  ui->chooseMenu("viewMenu", "gameFontItem");
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  expectGamePicture();
  EXPECT_EQ(nick(), "ABCD");
  for (int c = 1; c <= 4; ++c)
    EXPECT_EQ(ui->cellIndices(c), fontGlyph('@' + c)) << "cell " << c;
  EXPECT_EQ(scratchPalette(), bitmapPalette(fixturePalette()));
  // BackSpace drops the last code and blanks its cell.
  ui->click("BackSpace");
  EXPECT_EQ(ui->cellIndices(4), kBlankGlyph);
  EXPECT_EQ(nick(), "ABC");
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

// A code without a glyph on the picture keeps its checkered stand-in through a change of font.
TEST_F(GameFont, ACodeWithoutAGlyphStaysCheckeredInEitherFont) {
  start();
  pickABC();
  QGuiApplication::clipboard()->setText(QString::fromStdU32String(U"\u00E9"));
  ui->chooseMenu("Name1", "pasteItem");
  // The explicit length keeps the trailing zero byte that pasting é adds, which a plain literal
  // would drop.
  ASSERT_EQ(nick(), std::string("ABC\0", 4));
  const auto checkered = scratch::placeholderGlyph();
  const std::string placeholder(checkered.begin(), checkered.end());
  EXPECT_EQ(ui->cellIndices(4), placeholder);

  ui->chooseMenu("viewMenu", "glyphnickFontItem");
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(ui->cellIndices(c), fixtureGlyph(c, 2)) << "cell " << c;
  EXPECT_EQ(ui->cellIndices(4), placeholder);
  EXPECT_EQ(ui->cellIndices(5), kBlankGlyph);

  ui->chooseMenu("viewMenu", "gameFontItem");
  EXPECT_EQ(ui->cellIndices(1), fontGlyph('A'));
  EXPECT_EQ(ui->cellIndices(4), placeholder);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(GameFont, TheChoiceIsRememberedBesideTilkSet) {
  start();
  ui->chooseMenu("viewMenu", "glyphnickFontItem");
  // tilk.set keeps the game folder, and glyphnick.ini beside it keeps the font choice.
  EXPECT_EQ(readFile("tilk.set"), gameDir + "\r\n");
  EXPECT_EQ(readFile("glyphnick.ini"), "font=glyphnick\r\n");
  program.reset();

  // A second program starts from the files the first run left behind.
  program = std::make_unique<app::Program>();
  ui = std::make_unique<MainWindowDriver>(*program->Form1);
  EXPECT_EQ(ui->status(), "");
  EXPECT_EQ(ui->picture()->picture(), QImage(QStringLiteral(":/pictures/tilk.bmp")));
  // The glyph table comes from the shipped picture when the stored choice is the shipped font.
  EXPECT_EQ(program->session.GlyphTable.at(9, 17), fixturePixel(9, 17));
  EXPECT_TRUE(program->Form1->findChild<QAction *>("glyphnickFontItem")->isChecked());
  EXPECT_FALSE(program->Form1->findChild<QAction *>("gameFontItem")->isChecked());
  // The last run left the game's palette in the scratch picture; this one puts the shipped one back.
  EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch());
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(GameFont, GameFontWithoutOneSaysSoAndKeepsTheShippedFont) {
  fs::remove(gameDir + "/id1/pak0.pak");
  start();
  // At start-up a game without a font leaves the status empty.
  EXPECT_EQ(ui->status(), "") << "a game without a font is nothing to report at start-up";
  ui->chooseMenu("viewMenu", "gameFontItem");
  EXPECT_EQ(ui->status(), "No game font found in id1, showing Glyphnick's font");
  EXPECT_EQ(ui->picture()->picture(), QImage(QStringLiteral(":/pictures/tilk.bmp")));
  pickABC();
  // Picks still take their glyphs from the shipped picture.
  EXPECT_EQ(ui->cellIndices(2), fixtureGlyph(2, 2));

  // With tilk.set gone, no game folder is known, and the status says so.
  fs::remove("tilk.set");
  ui->chooseMenu("viewMenu", "gameFontItem");
  EXPECT_EQ(ui->status(), "No game folder chosen, showing Glyphnick's font");
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(GameFont, AMissingScratchPictureIsReportedAndTheFontStaysAsItWas) {
  installProgramFiles(dir);
  fs::remove("tilk2.bmp");
  {
    app::Program run;
    MainWindowDriver runUi(*run.Form1);
    EXPECT_EQ(boxes.texts(), QStringList{"File not found."});
    EXPECT_EQ(runUi.status(), "");
    EXPECT_EQ(runUi.picture()->picture(), QImage(QStringLiteral(":/pictures/tilk.bmp")));
  }
  start();
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  fs::remove("tilk2.bmp");
  ui->chooseMenu("viewMenu", "glyphnickFontItem");
  // last() is used because the box from the inner run is still in the list.
  EXPECT_EQ(boxes.texts().last(), "File not found.");
  // The failed switch leaves the game font on the picture.
  expectGamePicture();
}

TEST_F(GameFont, OkInOptionsLoadsTheFontOfTheNewFolder) {
  const std::string other = dir.file("other quake");
  fs::create_directories(other + "/id1");
  // The other folder holds a different variant of the fixture pak, so its glyphs can be told from
  // the first folder's.
  writeFile(other + "/id1/pak0.pak", fixturePak(5));
  start();
  pickABC();
  // The handler is registered before the click because the dialog runs its own modal loop inside
  // that click.
  whenModalShown([&](QWidget *modal) {
    OptionsDriver dialog(modal);
    dialog.list().setDirectory(other);
    dialog.press("Ok");
  });
  ui->click("Options");
  EXPECT_EQ(readFile("tilk.set"), other + "\r\n");
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  // Pixel (11, 18) is x 3, y 2 of the cell in column 1, row 2, the cell of 'A'.
  EXPECT_EQ(ui->picture()->picture().pixelIndex(8 + 3, 16 + 2), fontPixel('A', 3, 2, 5));
  EXPECT_EQ(ui->cellIndices(3), fontGlyph('C', 5));

  // Cancel stores nothing and changes nothing.
  fs::remove(other + "/id1/pak0.pak");
  whenModalShown([&](QWidget *modal) { OptionsDriver(modal).press("Cancel"); });
  ui->click("Options");
  EXPECT_EQ(ui->cellIndices(3), fontGlyph('C', 5));
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

} // namespace
