// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QuestionBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace widgets {

bool askYesNo(QWidget *parent, const QString &question) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("questionBox"));
  // No is both the default and the escape button, so Enter or Escape answers No, and only Yes
  // returns true.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

} // namespace widgets
