// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"
#include "app/revud.h"
#include "commandline/CommandLine.h"
#include "platform/CurrentDirectory.h"
#include "platform/ParentConsole.h"
#include "platform/StartupDirectory.h"
#include "widgets/ErrorBox.h"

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

} // namespace

int main(int argc, char *argv[]) {
  // --help and --version answer before QApplication, which would need a display.
  const commandline::CommandLineAnswer answer = commandline::readCommandLine({argv + std::min(argc, 1), argv + argc});
  if (!answer.startWindow) {
    platform::useParentConsole();
    (answer.onStandardError ? std::cerr : std::cout) << answer.text << std::flush;
    return answer.exitCode;
  }
  QApplication app(argc, argv);
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(GLYPHNICK_APP_ID));
  app::Program program(enterStartupDirectory());
  program.Form1->show();
  return QApplication::exec();
}
