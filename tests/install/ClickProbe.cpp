// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the installed program by the install tests (through LD_PRELOAD). Once the main
// window is on screen it clicks one glyph of the character set as a player would, reports what it
// saw on standard output and ends the program. Error boxes are reported and dismissed so that
// nothing blocks.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

// The cell of "A": column 1, row 2 of the character set.
constexpr int kColumn = 1;
constexpr int kRow = 2;
constexpr int kTicksBeforeGivingUp = 1500; // 30 s at 20 ms

void report(const QString &line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

QWidget *shownPicture() {
  for (QWidget *top : QApplication::topLevelWidgets()) {
    auto *picture = top->findChild<QWidget *>(QStringLiteral("Varoz"));
    if (picture && top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed())
      return picture;
  }
  return nullptr;
}

void poll() {
  static int ticks = 0;
  static bool clicked = false;
  if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
    report(QStringLiteral("box: %1 | %2").arg(box->text(), box->informativeText()));
    box->button(QMessageBox::Ok)->click();
    return;
  }
  if (QWidget *picture = clicked ? nullptr : shownPicture()) {
    clicked = true;
    // The title as the window system shows it, Qt's [*] mark already resolved.
    const QWindow *shown = picture->window()->windowHandle();
    report(QStringLiteral("window: ") + (shown ? shown->title() : picture->window()->windowTitle()));
    report(QStringLiteral("desktop: ") + QGuiApplication::desktopFileName());
    // Clicked from a timer of its own: this one keeps polling for boxes the click may bring up.
    QTimer::singleShot(0, picture, [picture] {
      QTest::mouseClick(
          picture, Qt::LeftButton, {},
          QPoint(int((kColumn + 0.5) * picture->width() / 16), int((kRow + 0.5) * picture->height() / 15)));
      report(QStringLiteral("clicked"));
      QApplication::quit();
    });
    return;
  }
  if (++ticks > kTicksBeforeGivingUp) {
    report(QStringLiteral("timeout"));
    QApplication::exit(3);
  }
}

void startProbe() {
  auto *timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, poll);
  timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
