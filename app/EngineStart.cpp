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
constexpr std::size_t kLinesShown = 12;
constexpr int kPollMilliseconds = 50;

QString decoded(const std::string &text) { return QString::fromUtf8(text.data(), int(text.size())); }
} // namespace

EngineStart::EngineStart(QObject *parent) : QObject(parent) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &EngineStart::check);
}

QString EngineStart::busyWith() {
  if (!engine_ || (!watching_ && engine_->hasEnded()))
    return {};
  return engineName_;
}

void EngineStart::start(const launch::PlayCommand &command, const std::string &scriptName, const QString &execCommand,
                        const QString &note) {
  if (!outputs_ || !outputs_->isValid()) {
    outputs_ = std::make_unique<QTemporaryDir>();
    if (!outputs_->isValid())
      throw platform::AppError("Cannot make a folder for the engine's output: " +
                               outputs_->errorString().toStdString());
  }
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

void EngineStart::check() {
  const bool ended = engine_->hasEnded();
  if (!ended && since_.elapsed() < launch::kStartWatchTime.count())
    return;
  poll_.stop();
  watching_ = false;
  const std::string output = launch::outputTail(outputFile_, kOutputRead);
  if (ended) {
    const std::string last = launch::lastLines(output, kLinesShown);
    emit reported(
        engineName_ + QStringLiteral(" did not start: it ended at once"), commandLine_,
        engineName_ + QStringLiteral(" did not start: it ended at once, ") +
            (last.empty() ? QStringLiteral("printing nothing") : QStringLiteral("printing:\n") + decoded(last)));
    return;
  }
  const launch::StartReading reading = launch::readStart(output, scriptName_);
  if (reading.ranScript == false) {
    const QString said = QStringLiteral("%1 started, but could not run %2").arg(engineName_, execCommand_);
    emit reported(said, commandLine_, said + QStringLiteral(": it said \"couldn't exec\""));
    return;
  }
  emit reported(QStringLiteral("Started %1 with %2").arg(engineName_, execCommand_) +
                    (note_.isEmpty() ? QString() : QStringLiteral(". ") + note_),
                commandLine_, QString());
}

} // namespace app
