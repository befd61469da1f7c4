// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"
#include "gamescene/GameScene.h"
#include "gameview/GameView.h"
#include "nicktext/PastedText.h"
#include "script/NameScript.h"
#include "settings/EngineChoice.h"
#include "settings/PlayerLook.h"
#include "settings/Preferences.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>

using namespace testing_support;

namespace {

class Sharing : public GlyphnickRun {
protected:
  void SetUp() override { start(); }

  void pickNick(const std::string &bytes) {
    for (char c : bytes) {
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(c));
      ASSERT_TRUE(cell) << int(static_cast<unsigned char>(c));
      ui->clickCell(cell->column, cell->row);
    }
  }
  // Opens Name, then its submenu, and clicks the item shown as `text` there.
  void chooseInSubmenu(const char *submenu, const QString &text) {
    ui->chooseInSubmenu("Name1", submenu, [&text](const QAction &action) { return action.text() == text; });
  }
  QStringList recentShown() const {
    QStringList shown;
    for (QAction *action : program->Form1->findChild<QMenu *>(QStringLiteral("recentMenu"))->actions())
      shown << action->text();
    return shown;
  }
  static QString clipboard() { return QGuiApplication::clipboard()->text(); }
  static void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(program->Form1.get(), key, modifiers);
  }
};

TEST_F(Sharing, CopiesTheNickInEachFormFromTheMenuAndCtrlC) {
  key(Qt::Key_C);
  EXPECT_EQ(ui->status(), "No nick to copy");
  pickNick("A\xC1$\x87");

  key(Qt::Key_C);
  EXPECT_EQ(clipboard(), QString::fromStdU32String(U"A\uE0C1$\uE087"));
  EXPECT_EQ(ui->status(), "Nick copied as Unicode Quake glyphs");

  chooseInSubmenu("copyAsMenu", "ezQuake codes");
  EXPECT_EQ(clipboard(), "A^A$$$R");
  EXPECT_EQ(ui->status(), "Nick copied as ezQuake codes");

  chooseInSubmenu("copyAsMenu", "Readable");
  EXPECT_EQ(clipboard(), "AA$#");
}

TEST_F(Sharing, PastesAtTheCursorAsOneChangeAndSaysWhatItRead) {
  pickNick("ab");
  ui->chooseMenu("Name1", "undoItem"); // the cursor follows: "a|"
  pickNick("c");
  ASSERT_EQ(nick(), "ac");
  QTest::keyClick(program->Form1->findChild<QWidget *>(QStringLiteral("strip")), Qt::Key_Left);

  setClipboard(QStringLiteral("$R^A"));
  key(Qt::Key_V);
  EXPECT_EQ(nick(), "a\x87\xC1"
                    "c");
  EXPECT_EQ(ui->status(), "Pasted 2 read as ezQuake codes");

  ui->chooseMenu("Name1", "undoItem");
  EXPECT_EQ(nick(), "ac");
  ui->chooseMenu("Name1", "redoItem");
  EXPECT_EQ(nick(), "a\x87\xC1"
                    "c");

  setClipboard(QString::fromStdU32String(U"\uE092\u00E9x\n"));
  ui->chooseMenu("Name1", "pasteItem");
  EXPECT_EQ(ui->status(), "Pasted 3 read as Unicode Quake glyphs, 1 without a glyph (checkered)");
  const std::string bytes = nick();
  ASSERT_EQ(bytes.size(), 7u);
  // Redo put the cursor back after the first paste, where this one goes.
  EXPECT_EQ(bytes.substr(3, 3), std::string("\x92\0x", 3));
  const auto placeholder = scratch::placeholderGlyph();
  EXPECT_EQ(ui->cellIndices(5), std::string(placeholder.begin(), placeholder.end()));
  // The placeholder's code is one no engine takes: Save names it rather than write it.
  ui->click("Save");
  EXPECT_EQ(ui->status(), "Code 0 in nick, cannot save for NetQuake");
}

TEST_F(Sharing, APasteLongerThanTheRoomLeftIsCutAndSaysSo) {
  pickNick("abcde");
  setClipboard(QStringLiteral("0123456789XYZ"));
  key(Qt::Key_V);
  EXPECT_EQ(nick(), "abcde0123456789");
  EXPECT_EQ(ui->status(), "Pasted 10 read as plain text, cut: 10 of 13 fit in 15");
  key(Qt::Key_V);
  EXPECT_EQ(ui->status(), "Nick is full: 15 characters");
  setClipboard(QString());
  key(Qt::Key_V);
  EXPECT_EQ(ui->status(), "Nothing to paste");
  setClipboard(QString(10 << 20, 'z'));
  key(Qt::Key_V);
  EXPECT_EQ(ui->status(), "The clipboard holds more than 64 KB of text: not pasted");
}

TEST_F(Sharing, RecentListsSavedAndClosedNicksNotEachPasteAndTakesOneBackAsOneChange) {
  makeGameFolder();
  EXPECT_TRUE(recentShown().isEmpty());

  pickNick("saved&");
  ASSERT_FALSE(ui->saveAs("n.cfg"));
  QTRY_COMPARE(recentShown(), (QStringList{"saved&&"}));
  ui->click("Errase");
  // A paste is a step on the way to a nick, not one to keep.
  setClipboard(QStringLiteral("pasted"));
  ui->chooseMenu("Name1", "pasteItem");
  ASSERT_EQ(nick(), "pasted");
  QTest::qWait(400);
  EXPECT_EQ(recentShown(), (QStringList{"saved&&"}));

  ui->click("Errase");
  pickNick("unsaved");
  program->Form1->close(); // quitting keeps it
  EXPECT_EQ(recentShown(), (QStringList{"unsaved", "saved&&"}));

  // The next run reads them back from the preferences, and choosing one is one change.
  program.reset();
  start();
  ASSERT_EQ(recentShown().size(), 2);
  EXPECT_EQ(nick(), "unsaved") << "the nick it was closed with";
  ui->click("Errase");
  pickNick("x");
  chooseInSubmenu("recentMenu", "saved&&");
  EXPECT_EQ(nick(), "saved&");
  EXPECT_EQ(ui->status(), "Nick taken from Recent");
  ui->chooseMenu("Name1", "undoItem");
  EXPECT_EQ(nick(), "x");
}

// A save shows in Recent at once and reaches glyphnick.ini a moment later; pastes never do, but
// quitting right after one keeps the nick it made, and so does the program ending after a save.
TEST_F(Sharing, SavedNicksReachThePreferencesOnceIdleAndWhenQuittingAtOnce) {
  makeGameFolder();
  const auto storedRecent = [&] {
    const std::string ini = exists(dir.file("glyphnick.ini")) ? readFile(dir.file("glyphnick.ini")) : "";
    const auto at = ini.find("recent=");
    return at == std::string::npos ? std::string() : ini.substr(at + 7, ini.find('\r', at) - at - 7);
  };
  for (const char *text : {"one", "two", "three"}) {
    ui->click("Errase");
    pickNick(text);
    ASSERT_FALSE(ui->saveAs(QStringLiteral("%1.cfg").arg(QLatin1String(text))));
  }
  QTRY_COMPARE(storedRecent(), std::string("7468726565,74776f,6f6e65")); // three, two, one
  EXPECT_EQ(recentShown(), (QStringList{"three", "two", "one"}));

  // Pasted, then closed at once: no event loop runs before the window is gone.
  for (const char *text : {"four", "pasted"}) {
    ui->click("Errase");
    setClipboard(QString::fromLatin1(text));
    ui->chooseMenu("Name1", "pasteItem");
    EXPECT_EQ(nick(), text);
  }
  QTest::qWait(400);
  EXPECT_EQ(storedRecent(), "7468726565,74776f,6f6e65") << "no paste is kept by itself";
  program->Form1->close();
  EXPECT_EQ(storedRecent(), "706173746564,7468726565,74776f,6f6e65");

  // Ended without the window's close, as when the application is told to quit: its end writes
  // the nick saved last.
  program.reset();
  start();
  ui->click("Errase");
  pickNick("five");
  ASSERT_FALSE(ui->saveAs("five.cfg"));
  program.reset();
  EXPECT_EQ(storedRecent(), "66697665,706173746564,7468726565,74776f,6f6e65");
}

// As editors reopen the last document: the next start shows the nick the window was closed
// with, unmarked, and after Errase and closing an empty one.
TEST_F(Sharing, ARestartOpensTheNickItWasClosedWith) {
  makeGameFolder();
  const auto restart = [&] {
    program->Form1->close();
    program.reset();
    start();
  };
  restart();
  EXPECT_EQ(nick(), "") << "nothing to reopen";
  EXPECT_FALSE(exists(dir.file("glyphnick.ini"))) << "a run without a nick writes nothing";
  pickNick("clan");
  restart();
  EXPECT_EQ(nick(), "clan");
  EXPECT_EQ(ui->cellIndices(1), fixtureGlyph(3, 4)) << "the strip shows it";
  EXPECT_EQ(program->Form1->windowTitle(), "Glyphnick[*]");
  EXPECT_FALSE(program->Form1->isWindowModified());
  ui->click("Errase");
  EXPECT_EQ(nick(), "");
  restart();
  EXPECT_EQ(nick(), "") << "closed empty, it starts empty";
  EXPECT_EQ(recentShown(), (QStringList{"clan"}));
  pickNick("b");
  restart();
  EXPECT_EQ(nick(), "b");
}

// Recent draws each nick in the glyphs of the font shown: a white nick and its brown-red twin
// read alike as text, not as pictures.
TEST_F(Sharing, RecentShowsEachNickInItsGlyphs) {
  makeGameFolder();
  pickNick("ab");
  ASSERT_FALSE(ui->saveAs("white.cfg"));
  ui->click("Errase");
  pickNick("\xE1\xE2");
  ASSERT_FALSE(ui->saveAs("brown.cfg"));
  auto *recent = program->Form1->findChild<QMenu *>(QStringLiteral("recentMenu"));
  QTRY_COMPARE(recent->actions().size(), 2);
  emit recent->aboutToShow();
  const auto pictureOf = [&](int row) {
    const QIcon icon = recent->actions().at(row)->icon();
    EXPECT_FALSE(icon.isNull());
    return icon.pixmap(icon.availableSizes().value(0)).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage brown = pictureOf(0), white = pictureOf(1);
  EXPECT_EQ(recent->actions().at(0)->text(), recent->actions().at(1)->text()) << "alike as text";
  EXPECT_NE(brown, white);
  // Two glyphs at a whole scale, each as the picture shows it.
  ASSERT_EQ(white.height() % 8, 0);
  const int scale = white.height() / 8;
  EXPECT_EQ(white.size(), QSize(16 * scale, 8 * scale));
  const QImage font = ui->picture()->picture().convertToFormat(QImage::Format_RGB32);
  const auto cell = charset::cellOfCode('b');
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(white.pixel((8 + x) * scale, y * scale), font.pixel(cell->column * 8 + x, cell->row * 8 + y))
          << x << "," << y;

  // Drawn in the menu at its own size, where the text would be.
  ui->chooseMenu("Name1");
  auto *name = program->Form1->findChild<QMenu *>(QStringLiteral("Name1"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(name));
  name->setActiveAction(recent->menuAction());
  QTest::keyClick(name, Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(recent));
  const QRect item = recent->actionGeometry(recent->actions().at(1));
  EXPECT_GE(item.width(), white.width());
  EXPECT_GE(item.height(), white.height());
  const QImage shown = recent->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
  int found = 0;
  for (int y = 0; y + white.height() <= shown.height() && !found; ++y)
    for (int x = 0; x + white.width() <= shown.width() && !found; ++x)
      if (shown.copy(x, y, white.width(), white.height()) == white)
        found = 1;
  EXPECT_TRUE(found) << "the picture is in the item, unscaled";
  recent->close();
  name->close();
}

TEST_F(Sharing, SavesTheColourAndTeamLinesForTheFamilyWhenAsked) {
  const std::string gameDir = dir.file("quake");
  std::filesystem::create_directories(gameDir + "/id1");
  writeFile("tilk.set", gameDir + "\r\n");
  settings::storePlayerLook({4, 12, "r$d^"});
  pickNick("Nick");

  ASSERT_FALSE(ui->saveAs("plain.cfg"));
  EXPECT_EQ(readFile(gameDir + "/id1/plain.cfg"), "name \"Nick\"\r\n");

  // The box is ticked once and stays ticked.
  whenModalShown([](QWidget *dialog) {
    QTest::mouseClick(dialog->findChild<QCheckBox *>("AddLook"), Qt::LeftButton);
    dialog->close();
  });
  ui->click("Save");
  EXPECT_TRUE(settings::savesPlayerLook());

  const struct {
    engine::Family family;
    const char *file;
    std::string script;
  } cases[] = {
      {engine::Family::NetQuake, "nq.cfg", "name \"Nick\"\r\ncolor 4 12\r\n"},
      {engine::Family::DarkPlaces, "dp.cfg", "name \"Nick\"\r\ncolor 4 12\r\n"},
      {engine::Family::QuakeWorld, "qw.cfg", "name \"Nick\"\r\ntopcolor 4\r\nbottomcolor 12\r\nteam \"r$$d$^\"\r\n"},
  };
  for (const auto &c : cases) {
    settings::storeFamily(c.family);
    ASSERT_FALSE(ui->saveAs(QString::fromLatin1(c.file)));
    EXPECT_EQ(readFile(gameDir + "/id1/" + c.file), c.script);
    // Glyphnick's own script with these lines is replaced without asking.
    EXPECT_TRUE(script::isNameScript(readFile(gameDir + "/id1/" + c.file))) << c.file;
  }

  // A team QuakeWorld cannot carry stops the save, as a nick would.
  settings::storePlayerLook({4, 12, "a\"b"});
  EXPECT_TRUE(ui->saveAs("bad.cfg"));
  EXPECT_FALSE(exists(gameDir + "/id1/bad.cfg"));
  EXPECT_EQ(ui->status(), "Double quote in team, cannot save for QuakeWorld");
}

class InTheGame : public Sharing {
protected:
  // The shipped font: its blank space glyph lets the colour boxes show under the frags.
  void SetUp() override {
    writeFile(dir.file("tilk.bmp"), readFile(GLYPHNICK_SHIPPED_CHARSET));
    start(false);
    // QuakeWorld's scoreboard, which has them all: ping, colours, frags, team and name.
    settings::storeFamily(engine::Family::QuakeWorld);
  }

  gameview::GameView *openView() {
    ui->chooseMenu("viewMenu", "inTheGameItem");
    auto *view = program->Form1->findChild<gameview::GameView *>();
    EXPECT_NE(view, nullptr);
    if (view) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    return view;
  }
  static QRgb quakeColour(int index) {
    const std::string palette = readFile(GLYPHNICK_GAME_PALETTE);
    const auto at = [&](int i) { return static_cast<unsigned char>(palette[std::size_t(3 * index + i)]); };
    return qRgb(at(0), at(1), at(2));
  }
};

TEST_F(InTheGame, DrawsTheNickAndTheChosenColoursAtTheScaleTheWindowAllows) {
  pickNick("Ab");
  gameview::GameView *view = openView();
  ASSERT_NE(view, nullptr);
  view->findChild<QSpinBox *>("TopColour")->setValue(4);
  view->findChild<QSpinBox *>("BottomColour")->setValue(13);
  QTest::keyClicks(view->findChild<QLineEdit *>("Team"), "blue");

  for (int scale : {1, 2, 3, 4}) {
    view->sceneArea()->resize(gamescene::kSceneWidth * scale + 5, gamescene::kSceneHeight * scale + 3);
    EXPECT_EQ(view->scale(), scale);
    const QImage shown = view->sceneArea()->grab().toImage();
    // Centred from the first whole pixel at or after the middle: the odd pixel left over is left and above.
    const QPoint origin((5 + 1) / 2, (3 + 1) / 2);
    // Inside the colour boxes, left of the frags: the rows of the two colours.
    const auto at = [&](int x, int y) {
      return shown.pixel(origin + QPoint(x * scale + scale / 2, y * scale + scale / 2)) & 0xFFFFFF;
    };
    EXPECT_EQ(at(gamescene::kBoxLeft + 9, gamescene::kRowTop + 1), quakeColour(4 * 16 + 8) & 0xFFFFFF) << scale;
    EXPECT_EQ(at(gamescene::kBoxLeft + 9, gamescene::kRowTop + 6), quakeColour(13 * 16 + 8) & 0xFFFFFF) << scale;
    // Every pixel of the scene is a square of scale x scale.
    const QImage &scene = view->scene();
    for (int y = 0; y < gamescene::kSceneHeight; y += 3)
      for (int x = 0; x < gamescene::kSceneWidth; x += 7)
        ASSERT_EQ(at(x, y), scene.color(scene.pixelIndex(x, y)) & 0xFFFFFF) << x << "," << y << " at " << scale;
  }

  // The nick follows the main window; the chosen look is remembered.
  const QImage before = view->scene();
  pickNick("c");
  EXPECT_NE(view->scene(), before);
  EXPECT_EQ(settings::playerLook(), (settings::PlayerLook{4, 13, "blue"}));
}

TEST_F(InTheGame, SwatchesShowTheColoursAndTheTeamFieldSaysWhatTheScoreboardShows) {
  pickNick("Ab");
  gameview::GameView *view = openView();
  ASSERT_NE(view, nullptr);
  auto *top = view->findChild<QSpinBox *>("TopColour");
  auto *swatch = view->findChild<QLabel *>("TopSwatch");
  for (int colour : {0, 4, 13}) {
    top->setFocus();
    top->selectAll();
    QTest::keyClicks(top, QString::number(colour));
    ASSERT_EQ(top->value(), colour);
    const QImage seen = swatch->grab().toImage();
    EXPECT_EQ(seen.pixel(seen.rect().center()) & 0xFFFFFF, quakeColour(colour * 16 + 8) & 0xFFFFFF) << colour;
  }
  EXPECT_TRUE(view->findChild<QLineEdit *>("Team")->isEnabled());
  EXPECT_EQ(view->findChild<QLabel *>("TeamNote")->text(), "the scoreboard shows 4 characters");

  // Escape closes the window, wherever the focus is in it.
  QTest::keyClick(top, Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
}

// NetQuake has no team: its own scoreboard, the colours with the frags in them and the name 64
// pixels on, and the team field rests with a word why.
TEST_F(InTheGame, NetQuakeShowsItsOwnScoreboardWithoutATeam) {
  settings::storeFamily(engine::Family::NetQuake);
  settings::storePlayerLook({4, 13, "blue"});
  pickNick("Ab");
  gameview::GameView *view = openView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->findChild<QLineEdit *>("Team")->isEnabled());
  EXPECT_EQ(view->findChild<QLabel *>("TeamNote")->text(), "NetQuake has no team");
  const QImage &scene = view->scene();
  const auto at = [&](int x, int y) { return scene.color(scene.pixelIndex(x, y)) & 0xFFFFFF; };
  EXPECT_EQ(at(gamescene::kNetQuakeBoxLeft + 1, gamescene::kRowTop + 1), quakeColour(4 * 16 + 8) & 0xFFFFFF);
  EXPECT_EQ(at(gamescene::kNetQuakeBoxLeft + 1, gamescene::kRowTop + 6), quakeColour(13 * 16 + 8) & 0xFFFFFF);
  // No heading, no ping: nothing drawn above the row, nor left of the boxes.
  for (int y = 0; y < gamescene::kRowTop; ++y)
    for (int x = 0; x < gamescene::kSceneWidth; ++x)
      ASSERT_EQ(scene.pixelIndex(x, y), 0) << x << "," << y;
  for (int x = 0; x < gamescene::kNetQuakeBoxLeft; ++x)
    ASSERT_EQ(scene.pixelIndex(x, gamescene::kRowTop + 2), 0) << x;

  // The name sits 64 pixels on from the boxes.
  nick::NickString nick;
  nick.append('Q');
  charset::GlyphPixels table;
  const auto cell = charset::cellOfCode('Q');
  for (int y = 0; y < 8; ++y)
    table.set(8 * cell->column + y, 8 * cell->row + y, 200);
  gamescene::ScenePixels pixels;
  gamescene::drawScene(nick, {2, 11, ""}, engine::Family::NetQuake, table, pixels);
  for (int y = 0; y < 8; ++y)
    EXPECT_EQ(pixels[std::size_t((gamescene::kRowTop + y) * gamescene::kSceneWidth + gamescene::kNetQuakeNameLeft + y)],
              200);
}

} // namespace
