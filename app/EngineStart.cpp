// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EngineStart.h"

#include "launch/Play.h"
#include "launch/StartWatch.h"
#include "platform/AppError.h"
#include "platform/Paths.h"

namespace app {

namespace {
// What is read back of an engine's output, and how much of it a box shows.
constexpr std::size_t kOutputRead = 64 * 1024;
// How many of the output's last lines a failure box quotes.
constexpr std::size_t kLinesShown = 12;
constexpr int kPollMilliseconds = 50;

// Engine output and command lines are taken as UTF-8.
QString decoded(const std::string &text) { return QString::fromUtf8(text.data(), int(text.size())); }
} // namespace

// The timer is only started by start(), so check never runs before an engine exists.
EngineStart::EngineStart(QObject *parent) : QObject(parent) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &EngineStart::check);
}

// While watching, the name is returned even if the engine has already ended, until check reports
// it; after that, only while it still runs.
QString EngineStart::busyWith() {
  if (!engine_ || (!watching_ && engine_->hasEnded()))
    return {};
  return engineName_;
}

void EngineStart::start(const launch::PlayCommand &command, const std::string &scriptName, const QString &execCommand,
                        const QString &note) {
  // The output folder is made on the first start, and made again if it is no longer valid.
  if (!outputs_ || !outputs_->isValid()) {
    outputs_ = std::make_unique<QTemporaryDir>();
    if (!outputs_->isValid())
      throw platform::AppError(
          tr("Cannot make a folder for the engine's output: %1").arg(outputs_->errorString()).toStdString());
  }
  // A new numbered file for each start, so a later engine never appends to an earlier one's
  // output.
  outputFile_ = outputs_->filePath(QStringLiteral("engine-%1.txt").arg(++started_)).toStdString();
  engine_.reset();
  engine_.emplace(launch::startPlaying(command, outputFile_));
  engineName_ = decoded(platform::lastPart(command.program));
  execCommand_ = execCommand;
  note_ = note;
  commandLine_ = decoded(platform::shownCommandLine(command.program, command.arguments));
  scriptName_ = scriptName;
  watching_ = true;
  since_.start();
  poll_.start();
}

// Each tick returns at once while the engine runs and the watch time has not passed; whichever
// comes first decides the report.
void EngineStart::check() {
  const bool ended = engine_->hasEnded();
  if (!ended && since_.elapsed() < launch::kStartWatchTime.count())
    return;
  // Once watching_ is false, busyWith follows only whether the engine has ended.
  poll_.stop();
  watching_ = false;
  const std::string output = launch::outputTail(outputFile_, kOutputRead);
  // An engine that ended within the watch time never started: its last lines, if any, fill the
  // box.
  if (ended) {
    const std::string last = launch::lastLines(output, kLinesShown);
    emit reported(tr("%1 did not start: it ended at once").arg(engineName_), commandLine_,
                  last.empty()
                      ? tr("%1 did not start: it ended at once, printing nothing").arg(engineName_)
                      : tr("%1 did not start: it ended at once, printing:\n%2").arg(engineName_, decoded(last)));
    return;
  }
  const launch::StartReading reading = launch::readStart(output, scriptName_);
  // Only a reading of false counts as a failure; otherwise the start is reported as good, with no
  // box.
  if (reading.ranScript == false) {
    emit reported(tr("%1 started, but could not run %2").arg(engineName_, execCommand_), commandLine_,
                  tr("%1 started, but could not run %2: it said \"couldn't exec\"").arg(engineName_, execCommand_));
    return;
  }
  emit reported(note_.isEmpty() ? tr("Started %1 with %2").arg(engineName_, execCommand_)
                                : tr("Started %1 with %2. %3").arg(engineName_, execCommand_, note_),
                commandLine_, QString());
}

} // namespace app
