#pragma once

#include <QDialog>

struct Session;
class TForm1;

// The save dialog, which writes the nick as the game's name command.
class TForm3 : public QDialog {
  Q_OBJECT

public:
  TForm3(Session &session, TForm1 &mainWindow, QWidget *parent = nullptr);

private:
  Session &session_;
  TForm1 &mainWindow_;
};
