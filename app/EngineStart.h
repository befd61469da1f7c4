// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launch/PlayCommand.h"
#include "platform/Programs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

namespace app {

// Play's engine, from its start until it ends: watched for a few seconds without holding up the
// window, and Play's only engine until then, so that a key held down starts one game.
class EngineStart : public QObject {
  Q_OBJECT

public:
  explicit EngineStart(QObject *parent = nullptr);

  // The engine Play started last, while it is being watched or still runs; "" when none is.
  QString busyWith();
  // Starts the command, which runs `scriptName`; throws platform::AppError when the system cannot.
  // What became of it comes through `reported` within launch::kStartWatchTime, with `note` after
  // a start that went well.
  void start(const launch::PlayCommand &command, const std::string &scriptName, const QString &execCommand,
             const QString &note);

signals:
  // What the status line says, with the command line as its tooltip; `failure` is the text of a
  // box when the engine did not start or could not run the script.
  void reported(const QString &status, const QString &toolTip, const QString &failure);

private:
  void check();

  std::unique_ptr<QTemporaryDir> outputs_;
  int started_ = 0;
  std::optional<platform::StartedProgram> engine_;
  QString engineName_;
  QString execCommand_;
  QString note_;
  QString commandLine_;
  std::string scriptName_;
  std::string outputFile_;
  QTimer poll_;
  QElapsedTimer since_;
  bool watching_ = false;
};

} // namespace app
