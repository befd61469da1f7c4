// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <QCoreApplication>
#include <QString>

namespace app {

// A character refused because the nick holds all it can: a pick, a typed key or a paste.
inline QString nickFullText() {
  return QCoreApplication::translate("app", "Nick is full: %1 characters").arg(nick::NickString::kCapacity);
}

// A status with one more note after it, as a list the language writes its own way.
inline QString withNote(const QString &status, const QString &note) {
  //: A status line and a note added to it, such as "Nick opened from x.cfg" and "cut from 20 to 15 bytes".
  return QCoreApplication::translate("app", "%1, %2").arg(status, note);
}

} // namespace app
