// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/ClipboardReader.h"

#include "clipboard/X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <utility>

namespace clipboard {

namespace {

QString displayOfWindow() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return {};
  const QString display = qEnvironmentVariable("DISPLAY");
  return display.isEmpty() ? QStringLiteral(":0") : display;
}

} // namespace

ClipboardReader::ClipboardReader(QObject *parent, QString x11Display)
    : QObject(parent), x11Display_(x11Display.isEmpty() ? displayOfWindow() : std::move(x11Display)) {
  giveUp_.setSingleShot(true);
  giveUp_.setInterval(kLongestClipboardWait);
  connect(&giveUp_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
}

ClipboardReader::~ClipboardReader() = default;

void ClipboardReader::read(std::function<void(std::optional<QString>)> done) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (x11Display_.isEmpty() || clipboard->ownsClipboard())
    return done(clipboard->text());
  if (request_)
    return;
  auto request = std::make_unique<SelectionRequest>(x11Display_.toStdString());
  // No display of our own to ask: Qt's read is all there is.
  if (!request->isOpen())
    return done(clipboard->text());
  request_ = std::move(request);
  done_ = std::move(done);
  ready_ = new QSocketNotifier(qintptr(request_->descriptor()), QSocketNotifier::Read, this);
  connect(ready_, &QSocketNotifier::activated, this, &ClipboardReader::check);
  giveUp_.start();
  // An answer may have come with the replies to the request itself.
  check();
}

void ClipboardReader::check() {
  if (!request_)
    return;
  if (const auto answer = request_->answer())
    finish(answer->hasText ? QString::fromUtf8(answer->utf8.data(), qsizetype(answer->utf8.size())) : QString());
}

void ClipboardReader::finish(std::optional<QString> text) {
  giveUp_.stop();
  delete std::exchange(ready_, nullptr);
  request_.reset();
  if (auto done = std::exchange(done_, nullptr))
    done(std::move(text));
}

} // namespace clipboard
