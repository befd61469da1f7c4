// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph views at the screen's scaling. The suite runs these cases again at the scalings of
// 125% and 150% (QT_SCALE_FACTOR), where a logical pixel is no whole number of device pixels.

#include "app/NickSharing.h"
#include "charset/CharsetLayout.h"
#include "gameview/GameView.h"
#include "support/GlyphnickRun.h"
#include "support/PixelChecks.h"

#include <QAction>
#include <QApplication>
#include <cmath>
#include <optional>

using namespace testing_support;

namespace {

QPoint firstWhole(QPointF device) { return {int(std::ceil(device.x() - 1e-6)), int(std::ceil(device.y() - 1e-6))}; }

class ScreenScaling : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    ratio = program->Form1->devicePixelRatioF();
    RecordProperty("ratio", std::to_string(ratio));
    QTest::keyClicks(QApplication::focusWidget(), "Glyphnick rules");
    ASSERT_EQ(nick(), "Glyphnick rules");
  }
  // Device pixels for each pixel of an 8 x 8 glyph at a zoom scale: the largest whole number.
  int pixelAt(int scale) const { return int(std::floor(scale * ratio + 1e-9)); }

  // The picture starts on a whole device pixel and shows every pixel of its font as a block; the
  // strip's 15 glyphs lie edge to edge as blocks of the same size, without a gap between two.
  void expectWholeBlocks(const char *when) {
    const QImage shown = devicePixels(*program->Form1);
    widgets::ImageControl &picture = *ui->picture();
    const int pixel = pixelAt(picture.scale());
    EXPECT_TRUE(showsExactly(shown, firstWhole(deviceOrigin(picture)), picture.picture(),
                             QSize(charset::kPictureWidth, charset::kPictureHeight) * pixel))
        << when << ", picture at " << picture.scale();
    const int cell = 8 * pixelAt(ui->previewCell(1)->scale());
    // The first glyph where it is drawn: on the first whole device pixel of its cell or the next.
    std::optional<QPoint> first;
    for (const QPoint step : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(-1, 0), QPoint(0, -1)}) {
      const QPoint at = firstWhole(deviceOrigin(*ui->previewCell(1))) + step;
      if (showsExactly(shown, at, ui->previewCell(1)->picture(), {cell, cell}))
        first = at;
    }
    ASSERT_TRUE(first) << when << ": the strip's first glyph is not drawn in whole blocks of " << cell / 8;
    for (int k = 2; k <= 15; ++k)
      EXPECT_TRUE(showsExactly(shown, *first + QPoint((k - 1) * cell, 0), ui->previewCell(k)->picture(), {cell, cell}))
          << when << ", strip cell " << k << " of " << cell << " device pixels";
  }

  double ratio = 1;
};

TEST_F(ScreenScaling, ThePictureAndTheStripAreWholeBlocksAfterAZoomAndAResize) {
  expectWholeBlocks("at the start");
  QWidget &window = *program->Form1;
  window.findChild<QAction *>("zoomOutItem")->trigger();
  expectWholeBlocks("after Zoom Out");
  window.findChild<QAction *>("zoomOutItem")->trigger();
  expectWholeBlocks("after Zoom Out twice");
  int last = ui->picture()->scale();
  for (int height = window.minimumHeight(); height <= 1000; height += 13) {
    window.resize(1400, height);
    QApplication::processEvents();
    if (ui->picture()->scale() != last) {
      last = ui->picture()->scale();
      expectWholeBlocks(("made taller to " + std::to_string(height)).c_str());
    }
  }
  EXPECT_GE(last, 5);
}

TEST_F(ScreenScaling, TheGameViewDrawsWholeBlocks) {
  program->Form1->sharing().showGameView();
  gameview::GameView *view = program->Form1->sharing().gameView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  for (const int scale : {1, 2, 3}) {
    QWidget &area = *view->sceneArea();
    const QSize logical = view->scene().size() * scale;
    view->resize(view->size() + logical + QSize(4, 4) - area.size());
    QApplication::processEvents();
    ASSERT_EQ(view->scale(), scale);
    const int pixel = pixelAt(scale);
    const QSize size = view->scene().size() * pixel;
    const QPointF centre =
        deviceOrigin(area) + QPointF(area.width() * ratio - size.width(), area.height() * ratio - size.height()) / 2;
    // Centred, on the first whole device pixel at or after the centre's place, maybe one before.
    const QImage shown = devicePixels(*view);
    const bool exact = showsExactly(shown, firstWhole(centre), view->scene(), size) ||
                       showsExactly(shown, firstWhole(centre) - QPoint(1, 1), view->scene(), size);
    EXPECT_TRUE(exact) << "at " << scale << ": "
                       << showsExactly(shown, firstWhole(centre), view->scene(), size).message();
  }
}

} // namespace
