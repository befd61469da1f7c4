// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"
#include "widgets/DeferredDialog.h"

#include <memory>

namespace Ui {
class TForm3;
}
namespace settings {
class GameFolder;
}

namespace exporting {

// The save dialog: asks for a file name and writes the nick as the game's name command.
// Its name, unit and controls keep the design's names (README: Names kept from the design).
class TForm3 : public widgets::DeferredDialog {
  Q_OBJECT

public:
  // Reads the nick when Save is pressed and saves into the game folder; both outlive the dialog.
  TForm3(const nick::NickString &nick, settings::GameFolder &gameFolder, QWidget *parent = nullptr);
  ~TForm3() override;

  void OkClick();
  void CancelClick();

signals:
  // What the main window's status line should say about the save, and the tooltip that goes
  // with it.
  void statusChanged(const QString &text, const QString &toolTip = QString());
  // The script went to `path` under the name the player typed.
  void scriptSaved(const QString &path, const QString &fileName);
  // The nick is now in a script on disk.
  void nickSaved();

protected:
  void buildControls() override;
  void showEvent(QShowEvent *event) override;

private:
  void layOutControls();
  void showWhetherNamed();

  std::unique_ptr<Ui::TForm3> ui_;
  const nick::NickString &nick_;
  settings::GameFolder &gameFolder_;
  QString lastName_;
};

} // namespace exporting
