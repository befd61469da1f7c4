// SPDX-License-Identifier: GPL-3.0-or-later
#include "BareWindow.h"

#include <QApplication>

// The bare main window alone, for the peak memory beside Glyphnick's (bench/memory.sh): shown
// until its Quit button is clicked, as Glyphnick is.
int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  bench::BareWindow window;
  window.show();
  return QApplication::exec();
}
