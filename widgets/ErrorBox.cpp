// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <utility>

namespace widgets {

namespace {
ErrorBoxSink &sink() {
  static ErrorBoxSink instance;
  return instance;
}
} // namespace

ErrorBoxSink setErrorBoxSink(ErrorBoxSink newSink) { return std::exchange(sink(), std::move(newSink)); }

void showErrorBox(const QString &message, const QString &path) {
  const QString caption = QCoreApplication::applicationName();
  const QString text = message + QLatin1Char('.');
  if (sink()) {
    sink()(caption, text, path);
    return;
  }
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("errorBox"));
  box.setInformativeText(path);
  // A path reads best on one line; the box widens for it. A list of places, one a line, wraps
  // within the box instead. It can be copied, as can a command line that failed.
  if (auto *pathLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
    pathLabel->setWordWrap(path.contains(QLatin1Char('\n')));
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  box.exec();
}

} // namespace widgets
