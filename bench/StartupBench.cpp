// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up up to the first paint of the main window, beside a bare main window of the same make.

#include "BareWindow.h"
#include "Harness.h"

#include "app/Program.h"
#include "app/revud.h"

#include <QCoreApplication>
#include <QEvent>
#include <memory>

namespace bench {
namespace {

// The three windows with their FormCreate, then the main window shown and painted; the bare
// window is started beside it in each iteration, while the timer is paused.
void BM_Startup(benchmark::State &state) {
  ErrorCapture errors;
  {
    app::Program counted;
    if (!(countWidgets(*counted.Form1) == kMainWindowWidgets))
      return state.SkipWithError("the bare window no longer matches the main window's widgets");
  }
  Beside beside;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto program = std::make_unique<app::Program>();
    const bool painted = showAndPaint(*program->Form1);
    beside.measured(secondsSince(start));
    state.PauseTiming();
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const auto bareStart = Clock::now();
    auto bare = std::make_unique<BareWindow>();
    const bool barePainted = showAndPaint(*bare);
    beside.baseline(secondsSince(bareStart));
    bare.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!painted || !barePainted)
      return state.SkipWithError("a window did not paint");
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_Startup)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
