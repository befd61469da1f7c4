// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"
#include "charset/PictureScale.h"
#include "picker/CharsetPicture.h"
#include "settings/Preferences.h"
#include "support/GlyphnickRun.h"
#include "support/PixelChecks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <map>

using namespace testing_support;

namespace {

class Zoom : public GlyphnickRun {
protected:
  void startActive() {
    start();
    picture = qobject_cast<picker::CharsetPicture *>(ui->picture());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(settledFocus(program->Form1.get()), nullptr);
    // The focus cell's frame off the picture, which is then drawn as it is.
    ui->button("Save")->setFocus();
  }
  // From a button; the View menu's keys are its shortcuts wherever the focus is (ComposeTest).
  void press(Qt::Key key) {
    ui->button("Save")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
  }
  QAction *item(const char *name) const { return program->Form1->findChild<QAction *>(name); }
  // The scale the picture shows at, as measured on its drawing: the width of its first glyph
  // pixel that has ink, which must be the same in every row and column of the picture.
  int drawnScale() const { return picture->width() / charset::kPictureWidth; }
  // The picture as drawn in the window equals the picture enlarged pixel for pixel by a whole
  // number, every one of its pixels, and so do the strip's 15 cells side by side.
  void expectDrawnAtWholeScale(int scale) const {
    const QImage shown = devicePixels(*program->Form1);
    const QSize size = QSize(charset::kPictureWidth, charset::kPictureHeight) * scale;
    ASSERT_EQ(picture->size(), size);
    EXPECT_TRUE(showsExactly(shown, deviceOrigin(*picture).toPoint(), picture->picture(), size)) << "at " << scale;
    const QPoint strip = deviceOrigin(*ui->previewCell(1)).toPoint();
    const int cell = ui->previewCell(1)->width();
    for (int k = 1; k <= 15; ++k)
      ASSERT_TRUE(showsExactly(shown, strip + QPoint((k - 1) * cell, 0), ui->previewCell(k)->picture(), {cell, cell}))
          << "strip cell " << k << " at " << scale;
  }
  // A click on a glyph's pixel (x, y) of the 8 x 8, where a person sees it at `scale`.
  void clickGlyphPixel(charset::Cell cell, int x, int y, int scale) {
    ui->clickPicture(QPoint((cell.column * 8 + x) * scale + scale / 2, (cell.row * 8 + y) * scale + scale / 2));
  }

  picker::CharsetPicture *picture = nullptr;
};

TEST_F(Zoom, ZoomInOutAndActualSizeStepTheScaleAndTheWindowFollows) {
  startActive();
  expectDrawnAtWholeScale(charset::kDefaultScale);
  const QSize atDefault = program->Form1->size();
  struct Step {
    Qt::Key key;
    int scale;
  };
  for (const Step step : {Step{Qt::Key_Minus, 2}, Step{Qt::Key_Minus, 1}, Step{Qt::Key_Minus, 1}, Step{Qt::Key_Plus, 2},
                          Step{Qt::Key_Equal, 3}, Step{Qt::Key_0, 3}}) {
    press(step.key);
    expectDrawnAtWholeScale(step.scale);
    const int stripScale = ui->previewCell(1)->width() / 8;
    EXPECT_EQ(ui->previewCell(1)->size(), QSize(8, 8) * stripScale);
    EXPECT_GE(stripScale, 1);
    EXPECT_LE(stripScale, step.scale);
  }
  EXPECT_EQ(program->Form1->size(), atDefault);
  EXPECT_FALSE(item("actualSizeItem")->isEnabled());
  EXPECT_EQ(nick(), "") << "Ctrl+- at 1x, with Zoom Out disabled, typed a glyph";
  press(Qt::Key_0);
  EXPECT_EQ(nick(), "") << "Ctrl+0 at the default scale typed a glyph";
  press(Qt::Key_Minus);
  EXPECT_LT(program->Form1->height(), atDefault.height());
  EXPECT_LT(program->Form1->width(), atDefault.width());
  item("actualSizeItem")->trigger();
  EXPECT_EQ(program->Form1->size(), atDefault);
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Zoom, ALargerWindowTakesTheLargestWholeScaleThatFits) {
  startActive();
  QWidget &window = *program->Form1;
  const QSize atDefault = window.size();
  // 4x needs 128 + 8 more pixels across and 120 + 8 more down (the strip takes 3x).
  window.resize(atDefault + QSize(128, 127));
  QApplication::processEvents();
  expectDrawnAtWholeScale(3);
  window.resize(atDefault + QSize(128, 128));
  QApplication::processEvents();
  expectDrawnAtWholeScale(4);
  window.resize(atDefault + QSize(1000, 128));
  QApplication::processEvents();
  expectDrawnAtWholeScale(4);
  // Smaller than the controls need at a scale: the next smaller one.
  window.resize(atDefault - QSize(1, 0));
  QApplication::processEvents();
  expectDrawnAtWholeScale(2);
  window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
  QApplication::processEvents();
  expectDrawnAtWholeScale(1);
}

TEST_F(Zoom, ClicksLandOnTheGlyphAPersonSeesAtTwoScales) {
  startActive();
  struct Case {
    charset::Cell cell;
    int x, y; // the glyph pixel clicked, 0 to 7
  };
  const std::vector<Case> cases = {{{1, 2}, 4, 4}, {{0, 0}, 0, 0}, {{15, 11}, 7, 7}, {{9, 12}, 0, 7}, {{2, 6}, 7, 0}};
  for (const int scale : {3, 2, 4}) {
    while (drawnScale() < scale)
      press(Qt::Key_Plus);
    while (drawnScale() > scale)
      press(Qt::Key_Minus);
    ASSERT_EQ(drawnScale(), scale);
    std::string expected;
    for (const auto &c : cases) {
      clickGlyphPixel(c.cell, c.x, c.y, scale);
      expected += char(*charset::CellCode(c.cell.column, c.cell.row));
    }
    EXPECT_EQ(nick(), expected) << "at " << scale;
    ui->click("Errase");
  }
}

TEST_F(Zoom, TheCellGridPartsTheCellsAndIsRemembered) {
  startActive();
  QAction *grid = item("cellGridItem");
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(grid->isChecked());
  ui->chooseMenu("viewMenu", "cellGridItem");
  EXPECT_TRUE(grid->isChecked());
  // 16 cells of 24 pixels with a pixel between each two.
  EXPECT_EQ(picture->size(), QSize(16 * 24 + 15, 15 * 24 + 14));
  const QImage drawn = picture->grab().toImage();
  const QRgb line = picture->palette().color(QPalette::Mid).rgb();
  EXPECT_EQ(drawn.pixel(24, 5), line);
  EXPECT_EQ(drawn.pixel(5, 24), line);
  // The second cell's glyph starts past the line, pixel for pixel.
  const QImage source = picture->picture().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(drawn.pixelColor(25 + 3 * x, 25 + 3 * y).rgb(), source.pixel(8 + x, 8 + y)) << x << "," << y;
  // A click on a line picks the cell before it, as the hit-test says.
  ui->clickPicture(QPoint(2 * 25 - 1, 3 * 25 - 1));
  EXPECT_EQ(nick(), std::string(1, char(*charset::CellCode(1, 2))));
  EXPECT_EQ(settings::Preferences().value("cell-grid", ""), "on");

  // The next start shows it again, at the scale last chosen.
  press(Qt::Key_Minus);
  program.reset();
  start();
  picture = qobject_cast<picker::CharsetPicture *>(ui->picture());
  EXPECT_TRUE(item("cellGridItem")->isChecked());
  EXPECT_EQ(picture->size(), QSize(16 * 16 + 15, 15 * 16 + 14));
}

TEST_F(Zoom, AnAbsurdStoredScaleStartsAtTheDefaultWithoutABox) {
  for (const char *stored : {"0", "-3", "10000", "text"}) {
    SCOPED_TRACE(stored);
    program.reset();
    settings::Preferences().setValue("scale", stored);
    start();
    picture = qobject_cast<picker::CharsetPicture *>(ui->picture());
    EXPECT_EQ(picture->size(), QSize(384, 360));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
  }
}

TEST_F(Zoom, TheWindowNeverOutgrowsTheScreen) {
  settings::Preferences().setValue("scale", "12");
  startActive();
  const QRect screen = program->Form1->screen()->availableGeometry();
  EXPECT_LE(program->Form1->frameGeometry().height(), screen.height());
  EXPECT_LE(program->Form1->frameGeometry().width(), screen.width());
  EXPECT_LT(drawnScale(), 12);
  const int largest = drawnScale();
  press(Qt::Key_Plus);
  EXPECT_EQ(drawnScale(), largest);
}

// A window low on the screen that grows by Zoom In moves up rather than reaching past the edge.
TEST_F(Zoom, ZoomInKeepsTheWholeWindowOnTheScreen) {
  settings::Preferences().setValue("scale", "1");
  startActive();
  QWidget &window = *program->Form1;
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.left() + 40, screen.bottom() - window.frameGeometry().height() - 2);
  QApplication::processEvents();
  while (item("zoomInItem")->isEnabled()) {
    const int before = drawnScale();
    press(Qt::Key_Plus);
    if (drawnScale() == before)
      break;
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "at " << drawnScale();
  }
  EXPECT_GE(drawnScale(), 2);
}

TEST_F(Zoom, ThePanelAfterASaveKeepsTheWindowOnTheScreen) {
  makeGameFolder();
  settings::Preferences().setValue("scale", "12");
  startActive();
  const int before = drawnScale();
  ui->clickCell(1, 2);
  ui->saveAs("wide.cfg");
  auto *panel = program->Form1->findChild<QWidget *>("savedPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  const QRect screen = program->Form1->screen()->availableGeometry();
  EXPECT_LE(program->Form1->frameGeometry().height(), screen.height());
  EXPECT_LE(drawnScale(), before);
  expectDrawnAtWholeScale(drawnScale());
  // The whole panel shows, below the status line.
  EXPECT_LE(panel->mapTo(program->Form1.get(), QPoint(0, panel->height())).y(), program->Form1->height());
}

TEST_F(Zoom, TheNewItemsAreNamed) {
  startActive();
  for (const char *name : {"zoomInItem", "zoomOutItem", "actualSizeItem", "cellGridItem"}) {
    ASSERT_NE(item(name), nullptr) << name;
    EXPECT_FALSE(item(name)->text().remove('&').isEmpty()) << name;
    EXPECT_TRUE(program->Form1->findChild<QMenu *>("viewMenu")->actions().contains(item(name))) << name;
  }
  EXPECT_EQ(item("zoomInItem")->shortcut(), QKeySequence(QKeySequence::ZoomIn));
  EXPECT_EQ(item("zoomOutItem")->shortcut(), QKeySequence("Ctrl+-"));
  EXPECT_EQ(item("actualSizeItem")->shortcut(), QKeySequence("Ctrl+0"));
}

// Every scale from 1x to 12x, reached by making the window taller a few pixels at a time, shows
// the whole picture and the strip exactly; and a window's size gives one scale, however the
// window came to it: larger, smaller, or straight from the largest.
TEST_F(Zoom, EveryScaleIsExactAndFollowsOnlyTheWindowsSize) {
  startActive();
  QTest::keyClicks(QApplication::focusWidget(), "Quake");
  ASSERT_EQ(nick(), "Quake");
  ui->button("Save")->setFocus();
  QWidget &window = *program->Form1;
  constexpr int kWide = 1800, kStep = 24, kTallest = 1700;
  std::map<int, int> scaleAt;
  window.resize(window.minimumSize());
  QApplication::processEvents();
  ASSERT_EQ(drawnScale(), 1);
  expectDrawnAtWholeScale(1);
  int last = 1;
  for (int height = window.minimumHeight(); height <= kTallest; height += kStep) {
    window.resize(kWide, height);
    QApplication::processEvents();
    scaleAt[height] = drawnScale();
    if (drawnScale() != last) {
      EXPECT_GT(drawnScale(), last) << "at a height of " << height;
      last = drawnScale();
      expectDrawnAtWholeScale(last);
    }
  }
  EXPECT_EQ(last, charset::kLargestScale);
  int count = 0;
  for (auto at = scaleAt.rbegin(); at != scaleAt.rend(); ++at) {
    if (++count % 2)
      continue;
    window.resize(kWide, at->first);
    QApplication::processEvents();
    ASSERT_EQ(drawnScale(), at->second) << "made smaller to a height of " << at->first;
  }
  count = 0;
  for (const auto &[height, scale] : scaleAt) {
    if (++count % 5)
      continue;
    window.resize(kWide, kTallest);
    QApplication::processEvents();
    window.resize(kWide, height);
    QApplication::processEvents();
    EXPECT_EQ(drawnScale(), scale) << "straight from 12x to a height of " << height;
  }
}

// However small it is made, the window keeps every control whole at the smallest scale.
TEST_F(Zoom, TheWindowIsNeverSmallerThanItsControls) {
  startActive();
  QWidget &window = *program->Form1;
  window.resize(40, 30);
  QApplication::processEvents();
  EXPECT_EQ(drawnScale(), 1);
  EXPECT_GE(window.width(), window.minimumWidth());
  EXPECT_GE(window.height(), window.minimumHeight());
  const QRect inside = window.rect();
  for (const char *name : {"Save", "Options", "Quit", "Help", "Errase", "BackSpace"}) {
    QPushButton *button = ui->button(name);
    const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
    EXPECT_TRUE(inside.contains(at)) << name << " is cut at the window's edge";
    EXPECT_GE(button->width(), button->minimumSizeHint().width()) << name;
  }
  for (QWidget *part : {static_cast<QWidget *>(picture), static_cast<QWidget *>(ui->previewCell(15))}) {
    const QRect at(part->mapTo(&window, QPoint(0, 0)), part->size());
    EXPECT_TRUE(inside.contains(at)) << part->objectName().toStdString() << " is cut at the window's edge";
  }
}

} // namespace
