// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and Paste of a 15-character nick through the main window's own menu items, the write of
// Recent that follows a paste, and a redraw of the game view at 4x, each beside the least work of
// its kind.

#include "Harness.h"

#include "app/NickSharing.h"
#include "app/Program.h"
#include "app/Session.h"
#include "app/revud.h"
#include "gameview/GameView.h"
#include "nicktext/TextForms.h"
#include "platform/WholeFile.h"
#include "settings/Preferences.h"
#include "settings/StoredRecent.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace bench {
namespace {

// Fifteen brown-red and special glyphs: every one leaves plain ASCII in the private-use form.
QString fifteenInPrivateUse() {
  QString text;
  for (int i = 0; i < nick::NickString::kCapacity; ++i)
    text += QString::fromStdU32String(std::u32string(1, nicktext::quakeUnicode(std::uint8_t(0xC1 + i))));
  return text;
}

QAction *item(app::TForm1 &window, const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); }

// The main window shown and painted, holding fifteen glyphs pasted through its own menu item.
bool shownWithFullNick(app::Program &program) {
  if (!showAndPaint(*program.Form1))
    return false;
  QGuiApplication::clipboard()->setText(fifteenInPrivateUse());
  item(*program.Form1, "pasteItem")->trigger();
  return program.session.Nick.length() == nick::NickString::kCapacity;
}

void BM_Copy(benchmark::State &state) {
  ErrorCapture errors;
  app::Program program;
  app::TForm1 &window = *program.Form1;
  if (!shownWithFullNick(program))
    return state.SkipWithError("the main window did not paint, or no 15-character nick to copy");
  const QString expected = fifteenInPrivateUse();
  Beside beside;
  for (auto _ : state) {
    QGuiApplication::clipboard()->clear();
    const auto start = Clock::now();
    item(window, "copyItem")->trigger();
    const bool copied = QGuiApplication::clipboard()->text() == expected;
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    beside.measured(took);
    if (!copied)
      return state.SkipWithError("the copy did not reach the clipboard");
    // The least a copy costs: the same text onto the clipboard and back.
    const auto raw = Clock::now();
    QGuiApplication::clipboard()->setText(expected);
    benchmark::DoNotOptimize(QGuiApplication::clipboard()->text());
    beside.baseline(secondsSince(raw));
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_Copy)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A paste of 15 characters into an empty nick, up to the paint of the 15th cell.
void BM_Paste(benchmark::State &state) {
  ErrorCapture errors;
  app::Program program;
  app::TForm1 &window = *program.Form1;
  if (!showAndPaint(window))
    return state.SkipWithError("the main window did not paint");
  const QString text = fifteenInPrivateUse();
  PaintCounter cell15(window.findChild<widgets::ImageControl *>(QStringLiteral("Image15")));
  Beside beside;
  for (auto _ : state) {
    QGuiApplication::clipboard()->setText(text);
    const int seen = cell15.count();
    const auto start = Clock::now();
    item(window, "pasteItem")->trigger();
    const bool painted = paintedAfter(cell15, seen);
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    beside.measured(took);
    if (!painted || program.session.Nick.length() != nick::NickString::kCapacity)
      return state.SkipWithError("the paste did not reach cell 15");
    // Untimed: empty the nick again.
    window.ErraseClick();
    paintedAfter(cell15, cell15.count());
    // The least a paste costs: the clipboard's text read.
    const auto raw = Clock::now();
    benchmark::DoNotOptimize(QGuiApplication::clipboard()->text());
    beside.baseline(secondsSince(raw));
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_Paste)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The write of Recent that a paste leaves for later: the pasted nick merged into glyphnick.ini
// under its lock, written whole and synced. It runs once the window is idle, not in the paste.
void BM_RecentWrite(benchmark::State &state) {
  ErrorCapture errors;
  app::Program program;
  app::TForm1 &window = *program.Form1;
  if (!shownWithFullNick(program))
    return state.SkipWithError("the main window did not paint, or the paste did not fill the nick");
  window.sharing().writeRecent();
  const std::string line = settings::storedRecent().stored();
  if (line.empty())
    return state.SkipWithError("the pasted nick did not reach glyphnick.ini");
  Beside beside;
  for (auto _ : state) {
    // Untimed: the paste that leaves the write behind.
    window.ErraseClick();
    item(window, "pasteItem")->trigger();
    const auto start = Clock::now();
    window.sharing().writeRecent();
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    beside.measured(took);
    // The least such a write costs: the same file written whole by the same writer.
    const auto raw = Clock::now();
    platform::replaceWholeFile(settings::kPreferencesFile, "recent=" + line + "\r\n");
    beside.baseline(secondsSince(raw));
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_RecentWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The game view at 4x drawing a changed nick: the scene drawn again and painted.
void BM_GameView4x(benchmark::State &state) {
  ErrorCapture errors;
  app::Program program;
  app::TForm1 &window = *program.Form1;
  if (!shownWithFullNick(program))
    return state.SkipWithError("the main window did not paint, or the paste did not fill the nick");
  window.sharing().showGameView();
  gameview::GameView *view = window.sharing().gameView();
  view->resize(gamescene::kSceneWidth * 4 + 40, gamescene::kSceneHeight * 4 + 120);
  if (!showAndPaint(*view) || view->scale() != 4)
    return state.SkipWithError("the game view did not paint at 4x");
  PaintCounter area(view->sceneArea());
  QImage canvas(view->sceneArea()->size(), QImage::Format_RGB32);
  Beside beside;
  for (auto _ : state) {
    const int seen = area.count();
    const auto start = Clock::now();
    view->refresh();
    const bool painted = paintedAfter(area, seen);
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    beside.measured(took);
    if (!painted)
      return state.SkipWithError("the game view did not paint");
    // The least a redraw costs: the scene scaled 4x into a picture of the same size.
    const auto raw = Clock::now();
    QPainter painter(&canvas);
    painter.drawImage(QRect(0, 0, gamescene::kSceneWidth * 4, gamescene::kSceneHeight * 4), view->scene());
    painter.end();
    beside.baseline(secondsSince(raw));
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_GameView4x)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
