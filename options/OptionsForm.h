// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "launch/EngineSearch.h"
#include "widgets/DeferredDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TForm2;
}

namespace options {

// The options dialog, where the player tells Glyphnick where the game is installed.
// Its name, unit and controls keep the design's names (README: Names kept from the design).
class TForm2 : public widgets::DeferredDialog {
  Q_OBJECT

public:
  // Records the start-up directory in `StartDir` as it is created, and makes it current again
  // whenever the dialog is left.
  explicit TForm2(QWidget *parent = nullptr);
  const std::string &startDir() const { return StartDir; }
  ~TForm2() override;

  // Game folders found at start-up: the list offers them first and opens at the first one
  // unless a folder is stored.
  void setFoundFolders(std::vector<std::string> folders);
  // Shows the dialog with the line "Choose the Quake folder first"; true when Ok stored one.
  bool chooseFolderFirst();

  void OkClick();
  void CancelClick();
  // The close box and Escape leave the dialog as Cancel does.
  void reject() override;

signals:
  // What the main window's status line should say about the settings stored.
  void statusChanged(const QString &text, const QString &toolTip = QString());

protected:
  void buildControls() override;
  void showEvent(QShowEvent *event) override;

private:
  void FormCreate();
  // The folder line and the engine choice, which Glyphnick adds to the design.
  void buildChoices();
  engine::Family chosenEngine() const;
  // The engines Play may start for the family chosen, the stored choice selected.
  void showPlayEngines();
  // The entry that asks for any program file: a file dialog, then that file selected.
  void choosePlayProgram(int index);
  // What Ok stores as the engine Play starts: "" while it is the first one found.
  std::string playChoice() const;
  // The path field, the folder line and Ok follow the folder open in the list.
  void showOpenFolder();
  // The folder line and Ok follow the folder Ok would store.
  void showChosen(const std::string &folder);
  void folderTyped(const QString &text);
  // The system's folder dialog, then its folder as if typed.
  void browseClick();
  void openFound(int index);

  std::unique_ptr<Ui::TForm2> ui_;
  // `StartDir`: the current directory at start-up, where the program's own files live.
  std::string StartDir;
  std::vector<std::string> found_;
  bool promptFirst_ = false;
  // The folder Ok stores: the list's, or one typed that is no folder to open.
  std::string chosen_;
  // While a typed folder opens in the list, the field keeps the text as typed.
  bool typing_ = false;
  // The Play box's choice before "Other program...", to go back to when none is picked.
  int playIndex_ = 0;
  // The first engine found, which Play starts when no choice is stored.
  std::vector<launch::FoundEngine> playEngines_; // as found when the list was filled
};

} // namespace options
