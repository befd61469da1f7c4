// SPDX-License-Identifier: GPL-3.0-or-later
#include "Command.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace testing_support {

CommandResult runCommand(const QString &program, const QStringList &arguments, const std::string &folder,
                         const QProcessEnvironment &environment, int timeoutMs) {
  QProcess process;
  process.setProcessEnvironment(environment);
  // An empty folder leaves the child in the current working folder.
  if (!folder.empty())
    process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, arguments);
  CommandResult result;
  // If the program cannot start, the failure is recorded and an empty result with exit code -1 is
  // returned.
  if (!process.waitForStarted()) {
    ADD_FAILURE() << program.toStdString() << " did not start; scripts/setup.sh installs it";
    return result;
  }
  if (!process.waitForFinished(timeoutMs)) {
    ADD_FAILURE() << program.toStdString() << " did not end";
    // On timeout the process is killed and then waited for, so that whatever it printed can still
    // be read.
    process.kill();
    process.waitForFinished();
  }
  // A process that did not exit normally, such as one killed above, reports exit code -1.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

} // namespace testing_support
