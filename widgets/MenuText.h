// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace widgets {

// `text` as a menu item shows it letter for letter: an ampersand in a nick or a file name is
// text, not the mark of a shortcut key.
inline QString literalMenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

} // namespace widgets
