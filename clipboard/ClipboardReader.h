// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace clipboard {

class SelectionRequest;

// How long an owner of the clipboard has to answer before a paste gives up.
inline constexpr std::chrono::milliseconds kLongestClipboardWait{2000};

// What a paste says when the clipboard's owner is alive but never answers.
inline constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP("clipboard", "The clipboard did not answer");

// What a paste says when the clipboard holds more text than any paste here takes.
inline constexpr char kTooLong[] =
    QT_TRANSLATE_NOOP("clipboard", "The clipboard holds more than 64 KB of text: not pasted");

// What a read of the clipboard brought.
struct ClipboardText {
  enum class Outcome { Text, NoAnswer, TooLong };
  Outcome outcome = Outcome::NoAnswer;
  QString text; // with Text: what the clipboard holds, perhaps nothing
};

// Reads the clipboard's text without freezing the window. Qt's own read waits on X11 for an
// owner that does not answer for many seconds; there the text is asked for over a connection of
// our own, watched from the event loop, and given up on after kLongestClipboardWait. Elsewhere,
// and when this program owns the clipboard, the text is at hand and comes at once. Text of more
// than 64 KB is not taken.
class ClipboardReader : public QObject {
  Q_OBJECT

public:
  // `x11Display` names the X display to ask; empty: the one the window is on, when it is on X11.
  explicit ClipboardReader(QObject *parent = nullptr, QString x11Display = {});
  ~ClipboardReader() override;

  // Calls `done` with what the clipboard (or with QClipboard::Selection, what a middle click
  // pastes) holds. A read asked for while one is under way is dropped: the first one answers.
  void read(std::function<void(ClipboardText)> done, QClipboard::Mode mode = QClipboard::Clipboard);
  bool reading() const { return request_ != nullptr; }

private:
  void check();
  void finish(ClipboardText text);

  QString x11Display_;
  std::unique_ptr<SelectionRequest> request_;
  QSocketNotifier *ready_ = nullptr;
  QTimer giveUp_;
  std::function<void(ClipboardText)> done_;
};

} // namespace clipboard
