// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace language {

// English is the source; the others ship as translations (translations/glyphnick_<code>.ts).
inline constexpr char kEnglish[] = "en";

// Every language Glyphnick speaks, English first, by code: "en", "de", "pl", "pt_BR", "ru".
QStringList shippedLanguages();

// The language's own name for itself, as the menu lists it: "Deutsch", "Русский".
QString nativeName(const QString &code);

// The shipped language a locale name asks for ("de_DE.UTF-8", "pt-BR", "ru", "C"), or none.
// A territory that has no translation of its own takes the language's ("de_AT" is "de"); any
// other name, however long or strange, is none.
std::optional<QString> shippedLanguage(const QString &localeName);

// The first shipped language among the system's UI languages; English when there is none.
QString systemLanguage();

// What Glyphnick speaks: the one asked for (--language, then the stored choice) when it is
// shipped, else the system's.
QString chosenLanguage(const QString &fromCommandLine, const QString &stored);

} // namespace language
