// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/ClipboardReader.h"

#include "clipboard/X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <utility>

namespace clipboard {

namespace {

// Only Qt's xcb platform has an X display to ask. Elsewhere the empty name makes read take Qt's
// own answer at once. An unset DISPLAY falls back to ":0".
QString displayOfWindow() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return {};
  const QString display = qEnvironmentVariable("DISPLAY");
  return display.isEmpty() ? QStringLiteral(":0") : display;
}

// The limit counts QString units (UTF-16) here, while the X path counts UTF-8 bytes. Anything
// longer gives TooLong with no text.
ClipboardText textAtHand(const QString &text) {
  if (text.size() > qsizetype(kLongestSelectionText))
    return {ClipboardText::Outcome::TooLong, {}};
  return {ClipboardText::Outcome::Text, text};
}

} // namespace

ClipboardReader::ClipboardReader(QObject *parent, QString x11Display)
    : QObject(parent), x11Display_(x11Display.isEmpty() ? displayOfWindow() : std::move(x11Display)) {
  giveUp_.setSingleShot(true);
  giveUp_.setInterval(kLongestClipboardWait);
  // A timeout passes a default ClipboardText, whose outcome is NoAnswer, so the caller learns the
  // owner never answered.
  connect(&giveUp_, &QTimer::timeout, this, [this] { finish({}); });
}

ClipboardReader::~ClipboardReader() = default;

void ClipboardReader::read(std::function<void(ClipboardText)> done, QClipboard::Mode mode) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  const bool selection = mode == QClipboard::Selection;
  // With no X display to ask, or when this program owns the selection, there is no other owner to
  // wait on, so Qt's read answers at once.
  if (x11Display_.isEmpty() || (selection ? clipboard->ownsSelection() : clipboard->ownsClipboard()))
    return done(textAtHand(clipboard->text(mode)));
  // While a request is under way, this read returns without ever calling its `done`; only the
  // first caller's callback is kept.
  if (request_)
    return;
  auto request = std::make_unique<SelectionRequest>(x11Display_.toStdString(), selection ? "PRIMARY" : "CLIPBOARD");
  // No display of our own to ask: Qt's read is all there is.
  if (!request->isOpen())
    return done(textAtHand(clipboard->text(mode)));
  request_ = std::move(request);
  done_ = std::move(done);
  // The notifier watches the request's own connection, so check runs from the event loop whenever
  // the server sends something.
  ready_ = new QSocketNotifier(qintptr(request_->descriptor()), QSocketNotifier::Read, this);
  connect(ready_, &QSocketNotifier::activated, this, &ClipboardReader::check);
  giveUp_.start();
  // An answer may have come with the replies to the request itself.
  check();
}

void ClipboardReader::check() {
  if (!request_)
    return;
  if (const auto answer = request_->answer()) {
    if (answer->tooLong)
      return finish({ClipboardText::Outcome::TooLong, {}});
    finish({ClipboardText::Outcome::Text,
            answer->hasText ? QString::fromUtf8(answer->utf8.data(), qsizetype(answer->utf8.size())) : QString()});
  }
}

// The timer, notifier and request are dropped before `done` runs, so a late timeout or notifier
// signal finds request_ empty and does nothing. Because done_ is taken out first, a `done` that
// starts a new read sees reading() false and stores its own callback.
void ClipboardReader::finish(ClipboardText text) {
  giveUp_.stop();
  delete std::exchange(ready_, nullptr);
  request_.reset();
  if (auto done = std::exchange(done_, nullptr))
    done(std::move(text));
}

} // namespace clipboard
