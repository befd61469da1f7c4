// SPDX-License-Identifier: GPL-3.0-or-later
// The character-set picture redrawn whole at 6x, and a zoom step of the main window: the scale
// changed, the window resized and everything in it painted again.

#include "Harness.h"

#include "app/Program.h"
#include "app/revud.h"
#include "picker/CharsetPicture.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>

namespace bench {
namespace {

void BM_PictureRedrawAt6x(benchmark::State &state) {
  picker::CharsetPicture picture;
  picture.setPicture(QImage(QStringLiteral(":/pictures/tilk.bmp")));
  picture.setScale(6);
  picture.resize(picture.sizeHint());
  if (!showAndPaint(picture))
    return state.SkipWithError("the picture did not paint");
  for (auto _ : state)
    picture.repaint();
  state.counters["width"] = picture.width();
  state.counters["height"] = picture.height();
}
BENCHMARK(BM_PictureRedrawAt6x)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Zoom In and Zoom Out by turns from 5x, each up to the window's next paint.
void BM_ZoomStep(benchmark::State &state) {
  ErrorCapture errors;
  app::Program program;
  app::TForm1 &window = *program.Form1;
  if (!showAndPaint(window))
    return state.SkipWithError("the window did not paint");
  auto *zoomIn = window.findChild<QAction *>(QStringLiteral("zoomInItem"));
  auto *zoomOut = window.findChild<QAction *>(QStringLiteral("zoomOutItem"));
  auto *actualSize = window.findChild<QAction *>(QStringLiteral("actualSizeItem"));
  actualSize->trigger();
  zoomIn->trigger();
  zoomIn->trigger();
  PaintCounter painted(&window);
  bool in = true;
  for (auto _ : state) {
    const int seen = painted.count();
    (in ? zoomIn : zoomOut)->trigger();
    in = !in;
    if (!paintedAfter(painted, seen))
      return state.SkipWithError("the window did not paint after a zoom step");
  }
  errors.check(state);
}
BENCHMARK(BM_ZoomStep)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
