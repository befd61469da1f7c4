// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <QString>

namespace app {

// A character refused because the nick holds all it can: a pick, a typed key or a paste.
inline QString nickFullText() { return QStringLiteral("Nick is full: %1 characters").arg(nick::NickString::kCapacity); }

} // namespace app
