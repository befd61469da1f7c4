// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AppError.h"
#include "widgets/Translated.h"

#include <QCoreApplication>

#include <QString>
#include <exception>
#include <functional>
#include <new>

namespace widgets {

// The standard error box: error icon, an OK button, the message with a period, and the
// application's title (the executable's file name) as caption. `path`, the file or folder the
// error concerns, shows below the message.
void showErrorBox(const QString &message, const QString &path = {});

// Tests take the boxes here instead of blocking on a modal box. Returns the previous sink.
using ErrorBoxSink = std::function<void(const QString &caption, const QString &text, const QString &path)>;
ErrorBoxSink setErrorBoxSink(ErrorBoxSink sink);

// What the box says when memory runs out; a player has no use for the C++ name of the error.
inline constexpr char kOutOfMemory[] = QT_TRANSLATE_NOOP("widgets", "Out of memory");

// Runs a handler body; an error abandons the rest of it and is shown in the error box, and the
// program goes on with the state the body had reached. Nothing escapes into Qt's event loop.
template <typename Body> void guarded(Body &&body) {
  try {
    body();
  } catch (const platform::AppError &error) {
    showErrorBox(translated(error.text()), QString::fromUtf8(error.path()));
  } catch (const std::bad_alloc &) {
    showErrorBox(QCoreApplication::translate("widgets", kOutOfMemory));
  } catch (const std::exception &error) {
    showErrorBox(QString::fromUtf8(error.what()));
  }
}

} // namespace widgets
