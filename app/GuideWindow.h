// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace app {

// The guide that F1 and Help > Guide open: beside the main window, so the player can follow it.
class GuideWindow : public QDialog {
  Q_OBJECT

public:
  explicit GuideWindow(QWidget *parent = nullptr);
};

} // namespace app
