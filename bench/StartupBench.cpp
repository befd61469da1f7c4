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

// Tear-down is not start-up: it runs with the timer paused, deferred deletes included.
template <typename Window> void closeUntimed(benchmark::State &state, std::unique_ptr<Window> &window) {
  state.PauseTiming();
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  state.ResumeTiming();
}

// The three windows with their FormCreate, then the main window shown and painted.
void BM_Startup(benchmark::State &state) {
  ErrorCapture errors;
  {
    Program counted;
    if (!(countWidgets(*counted.Form1) == kMainWindowWidgets))
      return state.SkipWithError("the bare window no longer matches the main window's widgets");
  }
  for (auto _ : state) {
    auto program = std::make_unique<Program>();
    if (!showAndPaint(*program->Form1))
      return state.SkipWithError("the main window did not paint");
    closeUntimed(state, program);
  }
  errors.check(state);
}
BENCHMARK(BM_Startup)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_StartupBaseline(benchmark::State &state) {
  for (auto _ : state) {
    auto window = std::make_unique<BareWindow>();
    if (!showAndPaint(*window))
      return state.SkipWithError("the bare window did not paint");
    closeUntimed(state, window);
  }
}
BENCHMARK(BM_StartupBaseline)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
