// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/FontSwitch.h"
#include "app/NickSharing.h"
#include "app/revud.h"
#include "exporting/save.h"
#include "options/OptionsForm.h"

#include <QApplication>
#include <QIcon>

namespace app {

Program::Program(const StartupReport &startup) {
  session.startup = startup;
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.bmp")));
  Form1 = std::make_unique<TForm1>(session);
  Form2 = new options::TForm2(Form1.get());
  Form3 = new exporting::TForm3(session.Nick, session.gameFolder, Form1.get());
  QObject::connect(Form3, &exporting::TForm3::statusChanged, Form1.get(), &TForm1::setStatus);
  QObject::connect(Form2, &options::TForm2::statusChanged, Form1.get(), &TForm1::setStatus);
  QObject::connect(Form3, &exporting::TForm3::scriptSaved, Form1.get(), &TForm1::showSaved);
  QObject::connect(Form3, &exporting::TForm3::nickSaved, &Form1->sharing(), &NickSharing::rememberNick);
  Form1->setDialogs(Form2, Form3);
  // Ok in the options dialog has stored a game folder: its font may differ.
  QObject::connect(Form2, &QDialog::accepted, &Form1->fonts(), &FontSwitch::gameFolderChanged);
}

Program::~Program() = default;

} // namespace app
