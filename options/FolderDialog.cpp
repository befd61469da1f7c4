// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/FolderDialog.h"

#include <QFileDialog>
#include <utility>

namespace options {

namespace {
// A function-local static, so the slot exists at first use and starts as an empty std::function.
FolderDialog &replacement() {
  static FolderDialog dialog;
  return dialog;
}
} // namespace

QString askForFolder(QWidget *parent, const QString &caption, const QString &start) {
  // An empty function tests false, which falls back to the system dialog.
  if (replacement())
    return replacement()(parent, caption, start);
  return QFileDialog::getExistingDirectory(parent, caption, start);
}

void setFolderDialog(FolderDialog dialog) { replacement() = std::move(dialog); }

} // namespace options
