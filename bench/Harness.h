// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "widgets/ErrorBox.h"

class QWidget;

namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The machine's speed shifts from time to time, so a baseline timed apart from its measure may
// catch another speed. Benchmarks time the baseline beside the measure, iteration by iteration,
// and add both here; it reports the baseline's mean (baseline_us) and the ratio as counters.
class Beside {
public:
  void measured(double seconds) { measured_ += seconds; }
  void baseline(double seconds) { baseline_ += seconds; }
  void report(benchmark::State &state) const;

private:
  double baseline_ = 0;
  double measured_ = 0;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget *widget);
  ~PaintCounter() override;
  int count() const { return count_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *widget_;
  int count_ = 0;
};

// Runs the event loop, as it runs after a handler, until every counter has seen a paint beyond
// the count given for it; false if one has not within a few seconds.
bool paintedAfter(const PaintCounter &counter, int seen);
bool allPaintedAfter(const std::vector<const PaintCounter *> &counters, const std::vector<int> &seen);

// Shows a window and runs the event loop until it has painted.
bool showAndPaint(QWidget &window);

// Takes the error boxes that would otherwise stop the run on a modal box.
class ErrorCapture {
public:
  ErrorCapture();
  ~ErrorCapture();
  // Marks the benchmark failed when a box was shown.
  void check(benchmark::State &state) const;

private:
  QStringList texts_;
  widgets::ErrorBoxSink previous_;
};

} // namespace bench
