// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Text.h"

#include <QString>

namespace widgets {

// A text of the Qt-free rooms in the user's language: its source translated in its context, the
// arguments put in (translated in turn), %n as the count's plural form.
QString translated(const platform::Text &text);

} // namespace widgets
