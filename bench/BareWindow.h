// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

namespace bench {

// The widgets a main window holds: what is in its central widget (the central widget counted
// as plain) and the entries of its menu bar.
struct WidgetCounts {
  int plain = 0;
  int labels = 0;
  int buttons = 0;
  int menuEntries = 0;

  friend bool operator==(const WidgetCounts &a, const WidgetCounts &b) {
    return a.plain == b.plain && a.labels == b.labels && a.buttons == b.buttons && a.menuEntries == b.menuEntries;
  }
};

WidgetCounts countWidgets(const QMainWindow &window);

// What Glyphnick's main window holds: client, Varoz, the strip's area with its 15 preview cells
// and the strip over them; Pres, message, counter, typing mode and error; six command buttons;
// File, Help, Name and View. The benchmarks check it against the real one.
inline constexpr WidgetCounts kMainWindowWidgets{19, 5, 6, 4};

// Qt's cost of a window like Glyphnick's, without Glyphnick: a main window with the same menus
// and as many plain widgets, labels and buttons, in the same places and the same layouts, so that
// one click on Quit closes either.
class BareWindow : public QMainWindow {
public:
  explicit BareWindow(QWidget *parent = nullptr);
};

} // namespace bench
