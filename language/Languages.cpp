// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Languages.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace language {

namespace {

struct Shipped {
  const char *code;
  const char *nativeName;
};

const std::array<Shipped, 5> kShipped = {{
    {kEnglish, "English"},
    {"de", "Deutsch"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
}};

// Longer than any locale name a system gives: "sr_RS.UTF-8@latin" is 17.
constexpr qsizetype kLongestLocaleName = 64;

// A name as systems write them: letters, digits and _ - . @ only, and not too long.
bool plausibleLocaleName(const QString &name) {
  return !name.isEmpty() && name.size() <= kLongestLocaleName && std::all_of(name.begin(), name.end(), [](QChar c) {
    return (c.unicode() < 128 && c.isLetterOrNumber()) || QStringLiteral("_-.@").contains(c);
  });
}

} // namespace

QStringList shippedLanguages() {
  QStringList codes;
  for (const Shipped &language : kShipped)
    codes << QString::fromLatin1(language.code);
  return codes;
}

QString nativeName(const QString &code) {
  for (const Shipped &language : kShipped)
    if (code == QLatin1String(language.code))
      return QString::fromUtf8(language.nativeName);
  return code;
}

std::optional<QString> shippedLanguage(const QString &localeName) {
  if (!plausibleLocaleName(localeName))
    return std::nullopt;
  // "de_DE.UTF-8@euro": the codeset and the modifier say nothing about the words.
  QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  const QString languagePart = name.section(QLatin1Char('_'), 0, 0).toLower();
  const QString territory = name.section(QLatin1Char('_'), 1, 1).toUpper();
  const QString full = territory.isEmpty() ? languagePart : languagePart + QLatin1Char('_') + territory;
  for (const Shipped &language : kShipped)
    if (full == QLatin1String(language.code))
      return full;
  for (const Shipped &language : kShipped)
    if (languagePart == QLatin1String(language.code))
      return languagePart;
  return std::nullopt;
}

QString systemLanguage() {
  // The variable that decides, as the C library reads them; one no system would write means
  // English, whatever Qt makes of it.
  for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    if (name.isEmpty())
      continue;
    if (!plausibleLocaleName(name))
      return QString::fromLatin1(kEnglish);
    break;
  }
  for (const QString &name : QLocale::system().uiLanguages())
    if (const auto shipped = shippedLanguage(name))
      return *shipped;
  return QString::fromLatin1(kEnglish);
}

QString chosenLanguage(const QString &fromCommandLine, const QString &stored) {
  for (const QString &asked : {fromCommandLine, stored})
    if (const auto shipped = shippedLanguage(asked))
      return *shipped;
  return systemLanguage();
}

} // namespace language
