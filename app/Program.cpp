// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/NickSharing.h"
#include "app/revud.h"
#include "exporting/save.h"
#include "options/OptionsForm.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

namespace app {

Program::Program(const StartupReport &startup) {
  // Qt's file dialog keeps its history in a settings file of Qt's own, in the user's config:
  // Glyphnick writes only its own files, so Qt's go nowhere.
  const QString nowhere = QString::fromStdString(platform::nowhereFolder());
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, nowhere);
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
}

Program::~Program() = default;

} // namespace app
