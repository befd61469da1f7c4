#include "options/OptionsForm.h"

#include "app/Session.h"
#include "platform/CurrentDirectory.h"

TForm2::TForm2(Session &session, QWidget *parent) : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
  FormCreate();
}

void TForm2::FormCreate() { session_.StartDir = platform::currentDirectory(); }
