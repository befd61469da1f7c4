#include "app/Program.h"
#include "app/revud.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  Program program;
  program.Form1->show();
  return QApplication::exec();
}
