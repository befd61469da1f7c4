// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickSharing.h"
#include "charset/CellCode.h"
#include "gamefiles/CharsetFiles.h"
#include "gamefiles/GameFiles.h"
#include "gameview/GameView.h"
#include "picker/CharsetPicture.h"
#include "settings/EngineChoice.h"
#include "support/GlyphnickRun.h"
#include "support/PixelChecks.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// What the console shows of a fixture pixel: laid over black.
QRgb shown(int x, int y, int glyph) {
  const Rgba p = charsetPixel(x, y, glyph);
  return qRgb(p.r * p.a / 255, p.g * p.a / 255, p.b * p.a / 255);
}

class CharsetFont : public GlyphnickRun {
protected:
  void SetUp() override {
    makeGameFolder();
    put("id1/pak0.pak", fixturePak());
  }
  void put(const std::string &name, const std::string &bytes) {
    fs::create_directories(fs::u8path(gameDir + "/" + name).parent_path());
    writeFile(gameDir + "/" + name, bytes);
  }
  // The picture shows the fixture charset's glyph of each code at its own size.
  void expectCharsetPicture(int glyph) {
    const QImage picture = ui->picture()->picture();
    ASSERT_EQ(picture.size(), QSize(16 * glyph, 15 * glyph));
    for (int code : {int('A'), int('z'), 0x80, 0xC1, 0xFF}) {
      const auto cell = charset::cellOfCode(std::uint8_t(code));
      for (int y = 0; y < glyph; y += 3)
        for (int x = 0; x < glyph; ++x)
          ASSERT_EQ(picture.pixel(cell->column * glyph + x, cell->row * glyph + y),
                    shown((code & 15) * glyph + x, (code >> 4) * glyph + y, glyph))
              << "code " << code << " at " << x << "," << y;
    }
  }
  QAction *item(const char *name) { return program->Form1->findChild<QAction *>(name); }
};

TEST_F(CharsetFont, QuakeWorldShowsTheCharsetThePlayersConfigNames) {
  settings::storeFamily(engine::Family::QuakeWorld);
  put("ezquake/configs/config.cfg", "seta gl_consolefont \"mine\"\n");
  put("qw/textures/charsets/mine.png", pngFile(16));
  put("id1/textures/charsets/povo5.tga", tgaFile(8, 10));
  start();
  EXPECT_EQ(ui->status(), "Showing ezQuake charset mine, qw/textures/charsets/mine.png");
  expectCharsetPicture(16);
  EXPECT_EQ(item("gameFontItem")->text(), "&Game font: ezQuake charset mine, qw/textures/charsets/mine.png");
  // Which font and why: under the item, and at the end of every glyph's tooltip.
  const QString config =
      QString::fromStdString(fs::u8path(gameDir + "/ezquake/configs/config.cfg").make_preferred().u8string());
  EXPECT_TRUE(item("gameFontWhy")->isVisible());
  EXPECT_EQ(item("gameFontWhy")->text().trimmed(), "gl_consolefont mine in " + config);
  const auto *picture = qobject_cast<picker::CharsetPicture *>(ui->picture());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->fontSource(),
            "ezQuake charset mine, qw/textures/charsets/mine.png (gl_consolefont mine in " + config + ")");

  // The strip shows the glyph at its own size, which tilk2.bmp never holds: it is not written.
  ui->clickCell(1, 2);
  EXPECT_EQ(nick(), "A");
  const QImage cell = ui->previewCell(1)->picture();
  ASSERT_EQ(cell.size(), QSize(16, 16));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(cell.pixel(x, y), shown(16 + x, 4 * 16 + y, 16)) << x << "," << y;
  const std::string scratch = readFile("tilk2.bmp");
  EXPECT_EQ(scratch.size(), 1142u);
  EXPECT_EQ(scratch.substr(1078), kBlankGlyph) << "the scratch glyph is the blank one of start-up";

  // The wad font is one of the choices, with where it came from.
  QAction *wad = nullptr;
  for (QAction *action : program->Form1->findChildren<QAction *>())
    if (action->text() == QDir::toNativeSeparators("Wad font, id1/pak0.pak"))
      wad = action;
  ASSERT_NE(wad, nullptr);
  wad->trigger();
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  EXPECT_EQ(picture->fontSource(), QDir::toNativeSeparators("Wad font, id1/pak0.pak"));
  EXPECT_EQ(ui->picture()->picture().format(), QImage::Format_Indexed8);
  EXPECT_EQ(ui->cellIndices(1), fontGlyph('A'));
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

// A charset added while Glyphnick runs is shown once the files settle, without Options; so is a
// changed config that names another.
TEST_F(CharsetFont, ACharsetAddedWhileRunningIsShown) {
  settings::storeFamily(engine::Family::QuakeWorld);
  put("ezquake/configs/config.cfg", "seta gl_consolefont \"mine\"\n");
  start();
  item("gameFontItem")->trigger();
  ASSERT_EQ(ui->status(), "Showing the game's font from id1/pak0.pak");

  put("qw/textures/charsets/mine.tga", tgaFile(16, 10));
  QTRY_COMPARE_WITH_TIMEOUT(ui->status(), QStringLiteral("Showing ezQuake charset mine, qw/textures/charsets/mine.tga"),
                            10000);
  expectCharsetPicture(16);

  put("qw/textures/charsets/other.tga", tgaFile(8, 10));
  put("ezquake/configs/config.cfg", "seta gl_consolefont \"other\"\n");
  QTRY_COMPARE_WITH_TIMEOUT(ui->status(),
                            QStringLiteral("Showing ezQuake charset other, qw/textures/charsets/other.tga"), 10000);
  expectCharsetPicture(8);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(CharsetFont, DarkPlacesShowsARunLengthTgaFromAPk3AndTheGameViewDrawsIt) {
  settings::storeFamily(engine::Family::DarkPlaces);
  put("id1/fonts.pk3", zipFile({{"maps/start.bsp", std::string(9000, 'b')}, {"gfx/conchars.tga", tgaFile(16, 10)}}));
  start();
  EXPECT_EQ(ui->status(), "Showing DarkPlaces conchars, gfx/conchars.tga in id1/fonts.pk3");
  expectCharsetPicture(16);

  ui->clickCell(1, 2);
  program->Form1->sharing().showGameView();
  gameview::GameView *view = program->Form1->sharing().gameView();
  ASSERT_NE(view, nullptr);
  const QImage &scene = view->scene();
  ASSERT_EQ(scene.size(), QSize(2 * gamescene::kSceneWidth, 2 * gamescene::kSceneHeight));
  // The nick's glyph at its own size where the chat line starts.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if ((shown(16 + x, 4 * 16 + y, 16) & 0xFFFFFF) != 0) {
        ASSERT_EQ(scene.pixel(2 * gamescene::kLineLeft + x, 2 * gamescene::kChatTop + y),
                  shown(16 + x, 4 * 16 + y, 16));
      }
  view->sceneArea()->resize(2 * 2 * gamescene::kSceneWidth + 4, 2 * 2 * gamescene::kSceneHeight + 4);
  EXPECT_EQ(view->scale(), 2);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(CharsetFont, NetQuakeKeepsTheWadFontBesideCharsets) {
  put("id1/fonts.pk3", zipFile({{"gfx/conchars.tga", tgaFile(16, 10)}}));
  put("id1/gfx/conchars.png", pngFile(8));
  start();
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  EXPECT_EQ(ui->picture()->picture().size(), QSize(128, 120));
  EXPECT_EQ(ui->picture()->picture().format(), QImage::Format_Indexed8);
}

// A charset that turns bad names itself, and the font shown stays as it was.
TEST_F(CharsetFont, ABadCharsetIsNamedAndTheFontShownStays) {
  settings::storeFamily(engine::Family::DarkPlaces);
  put("id1/gfx/conchars.tga", tgaFile(16, 10));
  start();
  const QImage before = ui->picture()->picture();
  ASSERT_EQ(before.width(), 256);
  const std::string cut = tgaFile(16, 10).substr(0, 5000);
  for (const auto &[bytes, message] :
       {std::pair{cut, "id1/gfx/conchars.tga: ends inside its pixels"},
        {pngFile(8).substr(0, 300), "id1/gfx/conchars.png: damaged picture"},
        {std::string("not a picture"), "id1/gfx/conchars.png: not a PNG or JPEG picture"}}) {
    fs::remove(gameDir + "/id1/gfx/conchars.tga");
    fs::remove(gameDir + "/id1/gfx/conchars.png");
    put(bytes == cut ? "id1/gfx/conchars.tga" : "id1/gfx/conchars.png", bytes);
    ui->chooseMenu("viewMenu", "gameFontItem");
    EXPECT_EQ(ui->status().toStdString().substr(0, std::string(message).size()), message);
    EXPECT_EQ(ui->picture()->picture(), before);
  }
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

// A charset whose few bytes unpack to minutes of decoding, or that ends before its size, is
// refused at once, naming the file; the font shown stays.
TEST_F(CharsetFont, ACharsetThatWouldCostMinutesIsRefusedAtOnce) {
  settings::storeFamily(engine::Family::DarkPlaces);
  put("id1/gfx/conchars.tga", tgaFile(16, 10));
  start();
  const QImage before = ui->picture()->picture();
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImage grey(128, 128, QImage::Format_RGB32);
  grey.fill(Qt::gray);
  ASSERT_TRUE(grey.save(&buffer, "JPG"));
  const std::string bytes = jpeg.toStdString();
  // The scan of the saved JPEG again and again: each one another pass over the picture.
  const std::size_t scan = bytes.find("\xFF\xDA"), end = bytes.rfind("\xFF\xD9");
  std::string manyScans = bytes.substr(0, end);
  for (int i = 0; i < 2000; ++i)
    manyScans += bytes.substr(scan, end - scan);
  manyScans += "\xFF\xD9";
  const struct {
    const char *what;
    std::string name, bytes, message;
  } cases[] = {
      {"a JPEG of 2001 scans", "conchars.jpg", manyScans,
       "id1/gfx/conchars.jpg: is a JPEG of more than 64 scans, which Glyphnick does not decode"},
      {"a PNG whose pixels inflate to 64 MB", "conchars.png", pngFile(8, 0, 64u << 20),
       "id1/gfx/conchars.png: has pixel data that inflates past the 65664 bytes its rows need"},
      {"a JPEG cut before its size", "conchars.jpg", bytes.substr(0, 100),
       "id1/gfx/conchars.jpg: damaged picture (it ends before its size)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(gameDir + "/id1/gfx/conchars.tga");
    for (const char *name : {"conchars.png", "conchars.jpg"})
      fs::remove(gameDir + "/id1/gfx/" + name);
    put("id1/gfx/" + c.name, c.bytes);
    QElapsedTimer clock;
    clock.start();
    ui->chooseMenu("viewMenu", "gameFontItem");
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(ui->status().toStdString(), c.message);
    EXPECT_EQ(ui->picture()->picture(), before);
  }
}

// A charset of 16-pixel glyphs is drawn at once, twice, three times its own size as the window
// zooms: every one of its pixels keeps its exact colour, in the picture and in the strip, and the
// window follows.
TEST_F(CharsetFont, LargerGlyphsKeepTheirExactColoursAtEveryScale) {
  settings::storeFamily(engine::Family::QuakeWorld);
  put("ezquake/configs/config.cfg", "seta gl_consolefont \"mine\"\n");
  put("qw/textures/charsets/mine.png", pngFile(16));
  start();
  expectCharsetPicture(16);
  ui->clickCell(1, 2);
  ui->clickCell(2, 2);
  ASSERT_EQ(nick(), "AB");
  QWidget &window = *program->Form1;
  QAction *zoomIn = item("zoomInItem"), *zoomOut = item("zoomOutItem");
  // At the default scale 24 pixels a glyph hold the 16-pixel glyph once.
  const auto expectShownAt = [&](int times) {
    SCOPED_TRACE("at " + std::to_string(times) + " times the glyphs' size");
    // The focus cell's frame off the picture, which is then drawn as it is.
    ui->button("Save")->setFocus();
    widgets::ImageControl &picture = *ui->picture();
    ASSERT_EQ(picture.size(), QSize(16 * 16, 15 * 16) * times);
    const QImage shown = devicePixels(window);
    EXPECT_TRUE(showsExactly(shown, deviceOrigin(picture).toPoint(), picture.picture(), picture.size()));
    const int cell = ui->previewCell(1)->width();
    EXPECT_EQ(cell % 16, 0) << "strip cells of " << cell << " pixels";
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(
          showsExactly(shown, deviceOrigin(*ui->previewCell(k)).toPoint(), ui->previewCell(k)->picture(), {cell, cell}))
          << "strip cell " << k;
  };
  expectShownAt(1);
  const QSize once = window.size();
  zoomIn->trigger();
  expectShownAt(2);
  EXPECT_GT(window.height(), once.height());
  EXPECT_GT(window.width(), once.width());
  // From 2x down, the next size that shows is once again, not 1.5 times.
  zoomOut->trigger();
  expectShownAt(1);
  EXPECT_EQ(window.size(), once);
  // A window large enough for 3 times takes it.
  window.resize(once + QSize(2 * 16 * 16, 2 * 15 * 16 + 100));
  QApplication::processEvents();
  expectShownAt(3);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

} // namespace
