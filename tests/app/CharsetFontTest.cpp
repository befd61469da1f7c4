// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickSharing.h"
#include "charset/CellCode.h"
#include "gamefiles/CharsetFiles.h"
#include "gamefiles/GameFiles.h"
#include "gameview/GameView.h"
#include "settings/EngineChoice.h"
#include "support/GlyphnickRun.h"

#include <QAction>
#include <QDir>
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

  // The strip shows the glyph at its own size; tilk2.bmp keeps its 1142 bytes, the glyph reduced.
  ui->clickCell(1, 2);
  EXPECT_EQ(nick(), "A");
  const QImage cell = ui->previewCell(1)->picture();
  ASSERT_EQ(cell.size(), QSize(16, 16));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(cell.pixel(x, y), shown(16 + x, 4 * 16 + y, 16)) << x << "," << y;
  const std::string scratch = readFile("tilk2.bmp");
  EXPECT_EQ(scratch.size(), 1142u);
  EXPECT_NE(scratch.substr(1078), kBlankGlyph) << "the reduced glyph is written";

  // The wad font is one of the choices, with where it came from.
  QAction *wad = nullptr;
  for (QAction *action : program->Form1->findChildren<QAction *>())
    if (action->text() == QDir::toNativeSeparators("Wad font, id1/pak0.pak"))
      wad = action;
  ASSERT_NE(wad, nullptr);
  wad->trigger();
  EXPECT_EQ(ui->status(), QDir::toNativeSeparators("Showing the game's font from id1/pak0.pak"));
  EXPECT_EQ(ui->picture()->picture().format(), QImage::Format_Indexed8);
  EXPECT_EQ(ui->cellIndices(1), fontGlyph('A'));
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
  ASSERT_EQ(scene.size(), QSize(2 * gameview::kSceneWidth, 2 * gameview::kSceneHeight));
  // The nick's glyph at its own size where the chat line starts.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if ((shown(16 + x, 4 * 16 + y, 16) & 0xFFFFFF) != 0) {
        ASSERT_EQ(scene.pixel(2 * gameview::kLineLeft + x, 2 * gameview::kChatTop + y), shown(16 + x, 4 * 16 + y, 16));
      }
  view->sceneArea()->resize(2 * 2 * gameview::kSceneWidth + 4, 2 * 2 * gameview::kSceneHeight + 4);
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

} // namespace
