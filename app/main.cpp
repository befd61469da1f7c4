// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"
#include "app/revud.h"
#include "commandline/CommandLine.h"
#include "language/Languages.h"
#include "language/Translators.h"
#include "platform/CurrentDirectory.h"
#include "platform/ParentConsole.h"
#include "platform/StartupDirectory.h"
#include "settings/LanguageChoice.h"
#include "widgets/ErrorBox.h"
#include "widgets/Translated.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

// Paths go to the file layer as UTF-8, with the system's own separators.
std::string localPath(const QString &path) { return QDir::toNativeSeparators(path).toStdString(); }

// Glyphnick's own files are opened by bare name, so their folder is made current first.
app::StartupReport enterStartupDirectory() {
  app::StartupReport report;
  report.ownFilesAvailable = false;
  widgets::guarded([&] {
    const QString programFolder = QCoreApplication::applicationDirPath();
    platform::enterStartupDirectory(
        {
            platform::currentDirectory(),
            localPath(programFolder),
            localPath(QDir::cleanPath(programFolder + QStringLiteral("/" GLYPHNICK_SHIPPED_FROM_PROGRAM))),
            platform::userFolder(),
        },
        &report.repaired);
    report.ownFilesAvailable = true;
  });
  return report;
}

// The language asked for on the command line, else the one stored, else the system's. A choice on
// the command line is kept for the next start.
void speakChosenLanguage(const std::string &fromCommandLine) {
  const QString asked = QString::fromStdString(fromCommandLine);
  // Remembering it is a convenience: a preferences file that cannot take it says nothing here.
  try {
    if (language::shippedLanguage(asked))
      (void)settings::storeLanguage(language::chosenLanguage(asked, QString()).toStdString());
  } catch (const std::exception &) {
  }
  const QString stored = QString::fromStdString(settings::chosenLanguage());
  const QString chosen = language::chosenLanguage(asked, stored);
  if (chosen != language::languageInUse())
    language::useLanguage(chosen);
}

} // namespace

int main(int argc, char *argv[]) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  // --help and --version answer before QApplication, which would need a display; a core
  // application is enough for their translation.
  if (const commandline::CommandLineAnswer answer = commandline::readCommandLine(arguments); !answer.startWindow) {
    QCoreApplication core(argc, argv);
    language::useLanguage(
        language::chosenLanguage(QString::fromStdString(commandline::languageOption(arguments)), QString()));
    std::string text;
    for (const platform::Text &part : answer.text)
      text += widgets::translated(part).toStdString();
    platform::useParentConsole();
    (answer.onStandardError ? std::cerr : std::cout) << text << std::flush;
    return answer.exitCode;
  }
  QApplication app(argc, argv);
  // The boxes of the start-up directory speak the system's language or the one asked for; the
  // stored choice is read from that directory.
  const std::string fromCommandLine = commandline::languageOption(arguments);
  language::useLanguage(language::chosenLanguage(QString::fromStdString(fromCommandLine), QString()));
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(GLYPHNICK_APP_ID));
  const app::StartupReport startup = enterStartupDirectory();
  if (startup.ownFilesAvailable)
    speakChosenLanguage(fromCommandLine);
  app::Program program(startup);
  program.Form1->show();
  return QApplication::exec();
}
