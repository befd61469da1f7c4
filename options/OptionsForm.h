#pragma once

#include "engine/Family.h"
#include "widgets/DeferredDialog.h"

#include <memory>
#include <string>

namespace Ui {
class TForm2;
}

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

  void OkClick();
  void CancelClick();
  // The close box and Escape leave the dialog as Cancel does.
  void reject() override;

protected:
  void buildControls() override;
  void showEvent(QShowEvent *event) override;

private:
  void FormCreate();
  // The folder line and the engine choice, which Glyphnick adds to the design.
  void buildChoices();
  engine::Family chosenEngine() const;

  std::unique_ptr<Ui::TForm2> ui_;
  // `StartDir`: the current directory at start-up, where the program's own files live.
  std::string StartDir;
};
