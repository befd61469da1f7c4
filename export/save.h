#pragma once

#include "platform/DeferredDialog.h"

#include <memory>

struct Session;
class TForm1;

namespace Ui {
class TForm3;
}

// The save dialog: asks for a file name and writes the nick as the game's name command.
class TForm3 : public platform::DeferredDialog {
  Q_OBJECT

public:
  TForm3(Session &session, TForm1 &mainWindow, QWidget *parent = nullptr);
  ~TForm3() override;

  void OkClick();
  void CancelClick();

protected:
  void buildControls() override;
  void showEvent(QShowEvent *event) override;

private:
  std::unique_ptr<Ui::TForm3> ui_;
  Session &session_;
  TForm1 &mainWindow_;
};
