// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Program.h"
#include "app/revud.h"
#include "scratch/ScratchGlyph.h"
#include "support/Fixtures.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <optional>

namespace testing_support {

// Drives Glyphnick's main window as a player would: by clicks on what is on screen.
class MainWindowDriver {
public:
  explicit MainWindowDriver(app::TForm1 &window) : window_(window) {}

  QPushButton *button(const char *name) const;
  QLabel *label(const char *name) const;
  widgets::ImageControl *picture() const;
  widgets::ImageControl *previewCell(int k) const; // 1 to 15

  void click(const char *buttonName);
  // Opens the menu bar entry and clicks the item, or clicks the entry when it has no items.
  void chooseMenu(const char *menu, const char *item = nullptr);
  // Opens the menu bar entry, then its submenu `submenu`, and clicks the first item there that
  // `isTarget` picks.
  void chooseInSubmenu(const char *menu, const char *submenu, const std::function<bool(const QAction &)> &isTarget);
  void clickPicture(QPoint position);
  void clickCell(int column, int row);
  // Puts kStatusMark in the status line, so that a test sees whether what follows leaves the line
  // alone, empties it or replaces it.
  void markStatus();
  static inline const QString kStatusMark = QStringLiteral("Marked by the test");

  // Presses Save, types `name` over what the save dialog's field holds and presses its Save
  // button. `answer` answers a question box if one comes (its text goes to `questions`);
  // whatever stays open is closed by its close box. Returns whether the dialog stayed open.
  bool saveAs(const QString &name, std::optional<QMessageBox::StandardButton> answer = std::nullopt,
              QStringList *questions = nullptr);

  QString status() const;
  // The palette indices a preview cell shows, bottom row first as in the bitmap; empty when
  // the cell has no picture.
  std::string cellIndices(int k) const;

private:
  app::TForm1 &window_;
};

// The indices of glyph (column, row) of the fixture picture, bottom row first.
std::string fixtureGlyph(int column, int row);
inline const std::string kBlankGlyph(64, '\0');

} // namespace testing_support
