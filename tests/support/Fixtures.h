// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestFiles.h"
#include "widgets/ErrorBox.h"

#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

// The ways tilk2.bmp breaks under a running Glyphnick, each with the box it must give.
struct BrokenScratch {
  const char *what;
  std::function<void()> breakIt;
  QString message;
};
std::vector<BrokenScratch> brokenScratchPictures();

// Collects the error boxes shown while it lives, instead of blocking on them.
class ErrorBoxes {
public:
  ErrorBoxes();
  ~ErrorBoxes();
  const QStringList &texts() const { return texts_; }
  const QStringList &captions() const { return captions_; }
  // The secondary line of each box: the full path of the file or folder concerned, or "".
  const QStringList &paths() const { return paths_; }

private:
  QStringList texts_;
  QStringList paths_;
  QStringList captions_;
  widgets::ErrorBoxSink previous_;
};

// Calls `act` on the next modal window other than `current`, from inside its own event loop,
// so a test never blocks on it. Gives up after a few seconds.
void whenModalShown(std::function<void(QWidget *)> act, const QWidget *current = nullptr);
// Drops the watches still waiting; every test's end calls it, so none outlives its test.
void endModalWatches();

// The widget with the keyboard focus once `window` is the active window and the focus is inside
// it; null when that takes more than five seconds. A window system may activate a window a moment
// after it is shown, and only then does a widget of it get the focus.
QWidget *settledFocus(QWidget *window);
// The object name of the widget with the keyboard focus, or "(no focus)".
QString focusName();
// A key pressed where a person's key goes, into the widget with the focus; without one, a failed
// test rather than a crash.
void keyIntoFocus(Qt::Key key);

} // namespace testing_support
