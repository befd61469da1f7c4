// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DesignPlacement.h"

#include <QMainWindow>

namespace widgets {

// The central widget keeps the window's current size while the window grows by the menu bar's
// height, so the client area matches the design.
void placeAsDesigned(QWidget &window, QPoint position, Frame frame) {
  QSize size = window.size();
  if (auto *main = qobject_cast<QMainWindow *>(&window)) {
    if (frame == Frame::Fixed && main->centralWidget())
      main->centralWidget()->setFixedSize(size);
    if (main->menuWidget())
      size.rheight() += main->menuWidget()->sizeHint().height();
  }
  if (frame == Frame::Fixed)
    window.setFixedSize(size);
  else
    window.resize(size);
  // Moved only after sizing, once the final frame size is known.
  window.move(position);
}

} // namespace widgets
