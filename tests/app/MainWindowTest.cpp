// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionsForm.h"
#include "scratch/ScratchGlyph.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

using namespace testing_support;

namespace {

class MainWindow : public GlyphnickRun {};

TEST_F(MainWindow, StartsWithItsTitlesAndABlankStrip) {
  start();
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
  EXPECT_EQ(program->Form1->windowTitle(), "Glyphnick[*]") << "marked after an edit (UnsavedMarkTest)";
  EXPECT_FALSE(program->Form1->isWindowModified());
  EXPECT_EQ(ui->label("Pres")->text(), "Glyphnick");
  EXPECT_EQ(ui->label("message")->text(), "Nick Preview");
  // No game folder stored and none found in the test's empty home: the first step is named.
  EXPECT_EQ(ui->status(), "Quake not found: choose its folder in Options");
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(ui->cellIndices(k), kBlankGlyph) << "cell " << k;
  EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch());
  EXPECT_TRUE(ui->picture()->hasPicture());
  EXPECT_EQ(program->Form1->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  EXPECT_EQ(program->session.GlyphTable.at(8 * 3 + 2, 8 * 4 + 5), fixturePixel(8 * 3 + 2, 8 * 4 + 5));
}

TEST_F(MainWindow, ControlsKeepTheDesignsPlacesAtAWholeScale) {
  start();
  QWidget *client = program->Form1->centralWidget();
  const auto placed = [&](const std::string &name) {
    auto *widget = program->Form1->findChild<QWidget *>(QString::fromStdString(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget ? QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()) : QRect();
  };
  // The picture at 3x, the whole scale nearest its designed 350 x 300; the strip's cells at 2x,
  // as designed.
  const QRect picture = placed("Varoz");
  EXPECT_EQ(picture, QRect(8, 8, 384, 360));
  for (int k = 1; k <= 15; ++k) {
    const QRect cell = placed("Image" + std::to_string(k));
    EXPECT_EQ(cell.size(), QSize(16, 16)) << k;
    EXPECT_EQ(cell.topLeft(), placed("Image1").topLeft() + QPoint(16 * (k - 1), 0)) << k;
  }
  // The buttons in a column right of the picture, 64 pixels apart as designed, BackSpace level
  // with the strip.
  const std::vector<std::string> buttons = {"Save", "Options", "Quit", "Help", "Errase"};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const QRect button = placed(buttons[i]);
    EXPECT_GT(button.left(), picture.right()) << buttons[i];
    EXPECT_EQ(button.topLeft(), placed("Save").topLeft() + QPoint(0, 64 * int(i))) << buttons[i];
    EXPECT_GE(button.width(), 121) << buttons[i];
    EXPECT_GE(button.height(), 33) << buttons[i];
  }
  const QRect backSpace = placed("BackSpace");
  EXPECT_EQ(backSpace.left(), placed("Save").left());
  EXPECT_GT(backSpace.top(), placed("Errase").bottom());
  EXPECT_TRUE(backSpace.intersects(QRect(0, placed("Image1").top(), 10000, 16)));
  // Title, heading and strip, then the status line, down the left edge below the picture.
  EXPECT_EQ(placed("Pres").left(), 8);
  EXPECT_GT(placed("Pres").top(), picture.bottom());
  EXPECT_EQ(placed("message").left(), 8);
  EXPECT_GT(placed("message").top(), placed("Pres").bottom());
  EXPECT_GT(placed("Image1").left(), placed("counter").right());
  EXPECT_EQ(placed("error").left(), 8);
  EXPECT_GT(placed("error").top(), placed("Image1").bottom());
  for (const char *label : {"Pres", "message", "error"})
    EXPECT_TRUE(ui->label(label)->isVisible());
  // A window a window manager can resize and maximise.
  EXPECT_NE(program->Form1->minimumSize(), program->Form1->maximumSize());

  // Tab walks the buttons in the design's order.
  ASSERT_NE(settledFocus(program->Form1.get()), nullptr);
  ui->button("Save")->setFocus();
  for (const char *next : {"Options", "Quit", "Help", "Errase", "BackSpace"}) {
    keyIntoFocus(Qt::Key_Tab);
    EXPECT_EQ(focusName(), next);
  }
}

TEST_F(MainWindow, StatusMessagesAreNeverCutOff) {
  start();
  ui->click("Help");
  const QLabel *status = ui->label("error");
  EXPECT_GE(status->width(), status->fontMetrics().horizontalAdvance(status->text()));
}

// A message too long for the window keeps its sentence: the path gives way in the middle, the
// tooltip has it whole, and a wider window shows more of it.
TEST_F(MainWindow, ALongStatusShortensItsPathNotItsSentence) {
  start();
  const QLabel *status = ui->label("error");
  const QString text = "Cannot read /home/player/.local/share/Steam/steamapps/common/Quake/id1/pak0.pak and "
                       "/home/player/.local/share/Steam/steamapps/common/Quake/id1/pak1.pak: showing Glyphnick's font";
  program->Form1->setStatus(text, "more");
  QApplication::processEvents();
  const QString shown = ui->status();
  EXPECT_TRUE(shown.startsWith("Cannot read /home/")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(": showing Glyphnick's font")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  EXPECT_LE(status->x() + status->fontMetrics().horizontalAdvance(shown), program->Form1->centralWidget()->width());
  EXPECT_EQ(status->toolTip(), text + "\nmore");

  program->Form1->resize(program->Form1->width() + 300, program->Form1->height());
  QTRY_VERIFY(ui->status().size() > shown.size());
  EXPECT_LE(status->x() + status->fontMetrics().horizontalAdvance(ui->status()),
            program->Form1->centralWidget()->width());
}

TEST_F(MainWindow, StartingWithoutTheCharsetShowsOneBoxThenTheWindow) {
  start(false);
  EXPECT_EQ(boxes.texts(), QStringList{"File not found."});
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_TRUE(ui->picture()->hasPicture());
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(ui->cellIndices(k), "") << "cell " << k;
  EXPECT_EQ(program->session.GlyphTable.at(64, 60), 0);
  // The first command of the strip loads its cell.
  ui->click("BackSpace");
  EXPECT_EQ(ui->cellIndices(1), kBlankGlyph);
  // The picture draws, but the glyphs behind it are not there: picks show the placeholder, never
  // a blank, and the status line names the file.
  EXPECT_EQ(ui->status(), "tilk.bmp is missing or damaged: picked glyphs show as a checkerboard");
  ui->clickCell(1, 2);
  const auto checkered = scratch::placeholderGlyph();
  EXPECT_EQ(ui->cellIndices(1), std::string(checkered.begin(), checkered.end()));
  EXPECT_EQ(nick(), "A");
}

TEST_F(MainWindow, TheErrorBoxIsTheStandardOne) {
  widgets::ErrorBoxSink noSink;
  const auto sink = widgets::setErrorBoxSink(noSink);
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  whenModalShown([&](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  start(false);
  widgets::setErrorBoxSink(sink);
  EXPECT_EQ(text, "File not found.");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_EQ(caption, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

// The button gives the design's answer and opens the guide as F1 does (FirstRunTest).
TEST_F(MainWindow, HelpButtonAnswers) {
  start();
  ui->click("Help");
  EXPECT_EQ(ui->status(), "No help ... wait");
  ui->click("Save");
  ui->click("Help");
  EXPECT_EQ(ui->status(), "No help ... wait");
}

TEST_F(MainWindow, SaveWithoutANickShowsNoDialog) {
  start();
  for (bool byMenu : {false, true}) {
    ui->markStatus();
    if (byMenu)
      ui->chooseMenu("File1", "Save1");
    else
      ui->click("Save");
    EXPECT_EQ(ui->status(), "No nick, cannot save") << (byMenu ? "menu" : "button");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(MainWindow, OptionsOpensTheOptionsDialogModally) {
  start();
  for (bool byMenu : {false, true}) {
    bool shownModal = false;
    whenModalShown([&](QWidget *modal) {
      shownModal = modal == program->Form2;
      modal->close();
    });
    if (byMenu)
      ui->chooseMenu("File1", "Options1");
    else
      ui->click("Options");
    EXPECT_TRUE(shownModal) << (byMenu ? "menu" : "button");
    EXPECT_FALSE(program->Form2->isVisible());
  }
}

TEST_F(MainWindow, QuitOrTheCloseBoxEndsTheProgram) {
  for (const char *how : {"button", "menu", "close box"}) {
    start();
    QTimer::singleShot(0, [&] {
      if (how == std::string("button"))
        ui->click("Quit");
      else if (how == std::string("menu"))
        ui->chooseMenu("File1", "Quit1");
      else
        program->Form1->close();
    });
    // Ends a run that never quits; stopped with this round, so that it cannot end the event
    // loop of a later test's dialog.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << how;
    EXPECT_FALSE(program->Form1->isVisible()) << how;
  }
}

TEST_F(MainWindow, ErraseAndBackSpaceOnAnEmptyNick) {
  start();
  // Errase does not touch the scratch picture: with the file gone, no error appears.
  std::filesystem::remove("tilk2.bmp");
  ui->click("Errase");
  EXPECT_EQ(ui->status(), "Nick already errased!");
  ui->markStatus();
  ui->chooseMenu("Name1", "Errase1");
  EXPECT_EQ(ui->status(), "Nick already errased!");
  EXPECT_TRUE(boxes.texts().isEmpty());

  // BackSpace blanks the scratch picture and reloads cell 1, silently.
  std::string scribbled = shippedScratch();
  scribbled.replace(1078, 64, std::string(64, '\x2a'));
  writeFile("tilk2.bmp", scribbled);
  for (bool byMenu : {false, true}) {
    ui->markStatus();
    if (byMenu)
      ui->chooseMenu("Name1", "BackSpace1");
    else
      ui->click("BackSpace");
    EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch());
    EXPECT_EQ(ui->cellIndices(1), kBlankGlyph);
    EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark);
    EXPECT_EQ(nick(), "");
  }
  EXPECT_TRUE(boxes.texts().isEmpty());
}

} // namespace
