// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace testing_support {

// Keeps what setErrorBoxSink returns as the sink to restore; the new sink captures this object, so
// the destructor must put the old one back.
ErrorBoxes::ErrorBoxes()
    : previous_(widgets::setErrorBoxSink([this](const QString &caption, const QString &text, const QString &path) {
        // Every box adds to all three lists together, so one index names the same box in texts(),
        // captions() and paths().
        captions_ << caption;
        texts_ << text;
        paths_ << path;
      })) {}

ErrorBoxes::~ErrorBoxes() { widgets::setErrorBoxSink(previous_); }

namespace {

// The watches still waiting. One left by a test whose window never came must not act on the
// next test's windows, with references into a test that has ended.
std::vector<QPointer<QTimer>> &waitingWatches() {
  static std::vector<QPointer<QTimer>> watches;
  return watches;
}

} // namespace

void whenModalShown(std::function<void(QWidget *)> act, const QWidget *current) {
  auto *poll = new QTimer;
  QElapsedTimer started;
  started.start();
  QObject::connect(poll, &QTimer::timeout, [poll, started, current, act = std::move(act)] {
    QWidget *modal = QApplication::activeModalWidget();
    // The window passed as current stays open underneath, so it counts as no modal: only a window
    // opened on top of it ends the wait.
    if (modal == current)
      modal = nullptr;
    // Polls every 5 ms until a modal appears or 5000 ms have passed; started is a copy, so the
    // limit counts from this call.
    if (!modal && started.elapsed() < 5000)
      return;
    // Stopped before act runs, since act may spin further event loops in which this timer would
    // fire again; deleteLater, because the timer is inside its own timeout.
    poll->stop();
    poll->deleteLater();
    if (modal)
      act(modal);
  });
  auto &watches = waitingWatches();
  // Drops entries whose timer has already deleted itself, which QPointer turns to null.
  watches.erase(std::remove(watches.begin(), watches.end(), nullptr), watches.end());
  watches.emplace_back(poll);
  poll->start(5);
}

void endModalWatches() {
  for (const QPointer<QTimer> &poll : waitingWatches())
    delete poll.data();
  waitingWatches().clear();
}

QWidget *settledFocus(QWidget *window) {
  const auto settled = [window] {
    const QWidget *focus = QApplication::focusWidget();
    return QApplication::activeWindow() == window && focus && (focus == window || window->isAncestorOf(focus));
  };
  if (!QTest::qWaitForWindowActive(window) || !QTest::qWaitFor(settled, 5000))
    return nullptr;
  return QApplication::focusWidget();
}

QString focusName() {
  const QWidget *focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(no focus)");
}

void keyIntoFocus(Qt::Key key) {
  if (QWidget *focus = QApplication::focusWidget())
    QTest::keyClick(focus, key);
  else
    ADD_FAILURE() << "no widget has the focus for key " << key;
}

std::vector<BrokenScratch> brokenScratchPictures() {
  // Each content case rewrites tilk2.bmp with bytes cut from, altered in or sized like the shipped
  // picture.
  const auto content = [](std::string bytes) { return [bytes] { writeFile("tilk2.bmp", bytes); }; };
  const std::string shipped = shippedScratch();
  return {
      {"missing", [] { std::filesystem::remove("tilk2.bmp"); }, "File not found."},
      {"read-only", [] { makeReadOnly("tilk2.bmp"); }, "File access denied."},
      {"shorter than its headers", content(shipped.substr(0, 1077)), "Read beyond end of file."},
      {"headers and part of the pixels", content(shipped.substr(0, 1100)), "Read beyond end of file."},
      {"not a bitmap", content("XX" + shipped.substr(2)), "Bitmap image is not valid."},
      {"no bitmap at all", content(std::string(shipped.size(), 'Q')), "Bitmap image is not valid."},
  };
}

} // namespace testing_support
