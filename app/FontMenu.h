// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fontfind/FontCatalogue.h"

#include <QObject>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace app {

// The View menu's Font section: the game font (what the chosen family's engine draws, and why), each
// other font found with where it came from, and Glyphnick's own. A thin list; FontSwitch shows
// what is picked.
class FontMenu : public QObject {
  Q_OBJECT

public:
  FontMenu(QAction *gameFont, QAction *glyphnickFont, QActionGroup *group, QObject *parent);

  // Lists the catalogue's fonts; the game font's item names the engine's own choice.
  void list(const fontfind::FontCatalogue &catalogue);
  // Checks the item of a listed choice (the game font's item for the engine's own).
  void check(std::size_t choice);

signals:
  // A listed font other than the engine's own was picked.
  void chosen(std::size_t choice);

private:
  QAction *gameFont_;
  QAction *glyphnickFont_;
  QAction *why_;
  QActionGroup *group_;
  QMenu *menu_;
  // One item a choice of the catalogue; the engine's own choice has the game font's item.
  std::vector<QAction *> items_;
};

} // namespace app
