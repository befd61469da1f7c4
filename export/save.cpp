#include "export/save.h"

TForm3::TForm3(Session &session, TForm1 &mainWindow, QWidget *parent)
    : QDialog(parent), session_(session), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Save"));
}
