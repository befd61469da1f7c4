// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the picture, BackSpace and Errase, each through Glyphnick's real main window up to
// the paint of the preview cells, beside the file and bitmap work that cannot be avoided.

#include "Harness.h"

#include "app/Program.h"
#include "app/Session.h"
#include "app/revud.h"
#include "charset/GlyphTable.h"
#include "scratch/ScratchGlyph.h"
#include "widgets/ImageControl.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace bench {
namespace {

// Glyphnick started from the current directory, its main window shown and painted.
class Running {
public:
  Running() : window_(*program_.Form1) { painted_ = showAndPaint(window_); }

  bool painted() const { return painted_; }
  const nick::NickString &nick() const { return program_.session.Nick; }
  widgets::ImageControl *cell(int k) const {
    return window_.findChild<widgets::ImageControl *>(QStringLiteral("Image%1").arg(k));
  }
  // The centre of a glyph cell of the picture, in the coordinates of the picture.
  QPoint inPicture(int column, int row) const {
    const QWidget *varoz = picture();
    return {int((column + 0.5) * varoz->width() / charset::kColumns),
            int((row + 0.5) * varoz->height() / charset::kRows)};
  }
  // A click as the platform delivers it: into the main window's window, at a point of the window.
  void clickGlyph(int column, int row) { clickAt(picture()->mapTo(&window_, inPicture(column, row))); }
  void clickButton(const char *name) {
    const auto *button = window_.findChild<QPushButton *>(QString::fromLatin1(name));
    clickAt(button->mapTo(&window_, button->rect().center()));
  }
  // The untimed steps call the handlers: the pointer stays where the timed clicks put it, so no
  // hover changes land in the timed span.
  void pickDirectly(int column, int row) { window_.VarozClick({column, row}); }
  void backSpaceDirectly() { window_.BackSpaceClick(); }

private:
  const QWidget *picture() const { return window_.findChild<widgets::ImageControl *>(QStringLiteral("Varoz")); }
  void clickAt(QPoint at) { QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, at); }

  app::Program program_;
  app::TForm1 &window_;
  bool painted_ = false;
};

constexpr int kLetterAColumn = 1;
constexpr int kLetterARow = 2;

// The least a click, BackSpace or Errase can cost: patch the scratch picture in place (read the
// 1078 header bytes, write the 64 pixels, close) and decode one 8 x 8 bitmap, held in memory.
class RawGlyphWork {
public:
  RawGlyphWork() {
    QFile file(QString::fromLatin1(scratch::kScratchFile));
    if (file.open(QIODevice::ReadOnly))
      bitmap_ = file.readAll();
    pixels_ = QByteArray(64, '\x41');
  }
  bool ready() const { return bitmap_.size() == qsizetype(charset::kPixelDataOffset + 64); }

  bool patchFile() const {
    const int fd = ::open(scratch::kScratchFile, O_RDWR | O_CLOEXEC);
    if (fd < 0)
      return false;
    char header[charset::kPixelDataOffset];
    const bool ok =
        ::read(fd, header, sizeof header) == ssize_t(sizeof header) && ::write(fd, pixels_.constData(), 64) == 64;
    return ::close(fd) == 0 && ok;
  }
  bool decode() const {
    QImage image;
    const bool ok = image.loadFromData(bitmap_, "BMP");
    benchmark::DoNotOptimize(image);
    return ok;
  }
  // Both, timed into `beside`.
  bool runBeside(Beside &beside) const {
    const auto start = Clock::now();
    const bool ok = patchFile() && decode();
    beside.baseline(secondsSince(start));
    return ok;
  }

private:
  QByteArray bitmap_;
  QByteArray pixels_;
};

void BM_Click(benchmark::State &state) {
  ErrorCapture errors;
  Running glyphnick;
  RawGlyphWork raw;
  if (!glyphnick.painted() || !raw.ready())
    return state.SkipWithError("the main window did not paint, or no scratch picture");
  PaintCounter cell1(glyphnick.cell(1));
  Beside beside;
  for (auto _ : state) {
    const int seen = cell1.count();
    const auto start = Clock::now();
    glyphnick.clickGlyph(kLetterAColumn, kLetterARow);
    const bool painted = paintedAfter(cell1, seen);
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    beside.measured(took);
    if (!painted || glyphnick.nick().length() != 1)
      return state.SkipWithError("the click did not reach cell 1");
    // Untimed: take the letter back so that every click lands in cell 1.
    glyphnick.backSpaceDirectly();
    paintedAfter(cell1, cell1.count());
    if (!raw.runBeside(beside))
      return state.SkipWithError("raw file work failed");
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_Click)->UseManualTime()->Unit(benchmark::kMicrosecond);

// BackSpace on a full nick: the 15th cell is blanked.
void BM_BackSpace(benchmark::State &state) {
  ErrorCapture errors;
  Running glyphnick;
  RawGlyphWork raw;
  if (!glyphnick.painted() || !raw.ready())
    return state.SkipWithError("the main window did not paint, or no scratch picture");
  PaintCounter cell15(glyphnick.cell(15));
  for (int i = 0; i < nick::NickString::kCapacity; ++i)
    glyphnick.pickDirectly(kLetterAColumn, kLetterARow);
  paintedAfter(cell15, cell15.count());
  Beside beside;
  for (auto _ : state) {
    const int seen = cell15.count();
    const auto start = Clock::now();
    glyphnick.clickButton("BackSpace");
    const bool painted = paintedAfter(cell15, seen);
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    beside.measured(took);
    if (!painted || glyphnick.nick().length() != nick::NickString::kCapacity - 1)
      return state.SkipWithError("BackSpace did not reach cell 15");
    // Untimed: fill the nick again.
    glyphnick.pickDirectly(kLetterAColumn, kLetterARow);
    paintedAfter(cell15, cell15.count());
    if (!raw.runBeside(beside))
      return state.SkipWithError("raw file work failed");
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_BackSpace)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Errase of a full nick. The refill of 15 characters runs with the timer paused.
void BM_Errase(benchmark::State &state) {
  ErrorCapture errors;
  Running glyphnick;
  RawGlyphWork raw;
  if (!glyphnick.painted() || !raw.ready())
    return state.SkipWithError("the main window did not paint, or no scratch picture");
  std::vector<std::unique_ptr<PaintCounter>> owned;
  std::vector<const PaintCounter *> cells;
  for (int k = 1; k <= nick::NickString::kCapacity; ++k) {
    owned.push_back(std::make_unique<PaintCounter>(glyphnick.cell(k)));
    cells.push_back(owned.back().get());
  }
  std::vector<int> seen(cells.size());
  const auto takeCounts = [&] {
    for (std::size_t i = 0; i < cells.size(); ++i)
      seen[i] = cells[i]->count();
  };
  Beside beside;
  for (auto _ : state) {
    state.PauseTiming();
    if (!raw.runBeside(beside))
      return state.SkipWithError("raw file work failed");
    takeCounts();
    for (int i = 0; i < nick::NickString::kCapacity; ++i)
      glyphnick.pickDirectly(kLetterAColumn, kLetterARow);
    allPaintedAfter(cells, seen);
    takeCounts();
    state.ResumeTiming();

    const auto start = Clock::now();
    glyphnick.clickButton("Errase");
    const bool painted = allPaintedAfter(cells, seen);
    beside.measured(secondsSince(start));
    if (!painted || !glyphnick.nick().empty())
      return state.SkipWithError("Errase did not blank the strip");
  }
  beside.report(state);
  errors.check(state);
}
BENCHMARK(BM_Errase)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
