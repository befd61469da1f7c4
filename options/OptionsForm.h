#pragma once

#include <QDialog>

struct Session;

// The options dialog, where the player tells Glyphnick where the game is installed.
class TForm2 : public QDialog {
  Q_OBJECT

public:
  TForm2(Session &session, QWidget *parent = nullptr);

private:
  void FormCreate();

  Session &session_;
};
