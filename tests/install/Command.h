// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace testing_support {

struct CommandResult {
  int exitCode = -1;
  QString out;
  QString err;
  std::string both() const { return (out + err).toStdString(); }
};

// Runs a command to its end; a command that cannot start or does not end fails the test.
CommandResult runCommand(const QString &program, const QStringList &arguments, const std::string &folder = {},
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 90000);

} // namespace testing_support
