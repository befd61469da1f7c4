// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace options {

// Asks for an existing folder, starting at `start`; empty when the player cancels.
using FolderDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;

// The system's folder dialog (QFileDialog::getExistingDirectory), or the one put in its place.
QString askForFolder(QWidget *parent, const QString &caption, const QString &start);

// Puts `dialog` in the system dialog's place, which an empty one restores: a test cannot work a
// native dialog.
void setFolderDialog(FolderDialog dialog);

} // namespace options
