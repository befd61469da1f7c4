#include "support/Fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace testing_support {

ErrorBoxes::ErrorBoxes()
    : previous_(widgets::setErrorBoxSink([this](const QString &caption, const QString &text, const QString &path) {
        captions_ << caption;
        texts_ << text;
        paths_ << path;
      })) {}

ErrorBoxes::~ErrorBoxes() { widgets::setErrorBoxSink(previous_); }

void whenModalShown(std::function<void(QWidget *)> act, const QWidget *current) {
  auto *poll = new QTimer;
  auto *deadline = new QElapsedTimer;
  deadline->start();
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, current, act = std::move(act)] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == current)
      modal = nullptr;
    if (!modal && deadline->elapsed() < 5000)
      return;
    poll->stop();
    poll->deleteLater();
    delete deadline;
    if (modal)
      act(modal);
  });
  poll->start(5);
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
  return {
      {"missing", [] { std::filesystem::remove("tilk2.bmp"); }, "File not found."},
      {"read-only", [] { makeReadOnly("tilk2.bmp"); }, "File access denied."},
      {"not a bitmap",
       [] {
         std::string broken = shippedScratch();
         broken.replace(0, 2, "XX");
         writeFile("tilk2.bmp", broken);
       },
       "Bitmap image is not valid."},
  };
}

} // namespace testing_support
