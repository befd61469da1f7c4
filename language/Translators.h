// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace language {

// Speaks `code` (a shipped language) from now on: Glyphnick's translation, built into the
// program, and Qt's own for its dialogs' standard texts, from a translations folder beside the
// program (Windows) or Qt's (Linux). A translation that cannot be loaded leaves English, quietly.
// Needs the application object; windows made before keep their texts.
void useLanguage(const QString &code);

// The language last given to useLanguage; English before.
QString languageInUse();

} // namespace language
