// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace bench {

namespace {
constexpr int kPaintTimeoutMs = 5000;
} // namespace

// The widget must outlive the counter, since the destructor removes the filter from it.
PaintCounter::PaintCounter(QWidget *widget) : widget_(widget) { widget_->installEventFilter(this); }

PaintCounter::~PaintCounter() { widget_->removeEventFilter(this); }

bool PaintCounter::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Paint)
    ++count_;
  // Passing the event on to the base lets the paint still reach the widget; the counter only
  // watches.
  return QObject::eventFilter(watched, event);
}

bool allPaintedAfter(const std::vector<const PaintCounter *> &counters, const std::vector<int> &seen) {
  const auto done = [&] {
    for (std::size_t i = 0; i < counters.size(); ++i)
      if (counters[i]->count() <= seen[i])
        return false;
    return true;
  };
  QElapsedTimer waited;
  waited.start();
  // Spin rather than sleep: a sleep would land in the measured time.
  while (!done()) {
    // After 5000 ms without every paint, this gives false.
    if (waited.elapsed() > kPaintTimeoutMs)
      return false;
    QCoreApplication::processEvents();
  }
  return true;
}

bool paintedAfter(const PaintCounter &counter, int seen) { return allPaintedAfter({&counter}, {seen}); }

bool showAndPaint(QWidget &window) {
  PaintCounter painted(&window);
  window.show();
  // With 0 as the count seen, any paint after the counter was made counts.
  return paintedAfter(painted, 0);
}

void Beside::report(benchmark::State &state) const {
  // Without a baseline or iterations no counters are set, which also avoids dividing by zero.
  if (baseline_ <= 0 || state.iterations() == 0)
    return;
  // The mean is taken per iteration in microseconds, so 0.5 s over 1000 iterations gives 500.
  state.counters["baseline_us"] = benchmark::Counter(baseline_ * 1e6 / double(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(measured_ / baseline_);
}

// The previous sink is kept so the destructor can restore it, and each box's text is collected.
ErrorCapture::ErrorCapture()
    : previous_(
          widgets::setErrorBoxSink([this](const QString &, const QString &text, const QString &) { texts_ << text; })) {
}

ErrorCapture::~ErrorCapture() { widgets::setErrorBoxSink(previous_); }

void ErrorCapture::check(benchmark::State &state) const {
  // Only the first box's text is reported.
  if (!texts_.isEmpty())
    state.SkipWithError(("error box: " + texts_.first().toStdString()).c_str());
}

} // namespace bench
