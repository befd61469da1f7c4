// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Translators.h"

#include "language/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace language {

namespace {

// The translators are kept in one static object because QCoreApplication holds only their
// addresses, so they must outlive every installTranslator call; `code` records the language last
// installed.
struct Installed {
  QTranslator glyphnick;
  QTranslator qt;
  QString code = QString::fromLatin1(kEnglish);
};

Installed &installed() {
  static Installed translators;
  return translators;
}

// Qt's translation of its own texts, where the program ships it or where Qt keeps it.
bool loadQtTranslation(QTranslator &translator, const QString &code) {
  const QString name = QStringLiteral("qtbase_") + code;
  const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
  return translator.load(name, besideProgram) ||
         translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

void useLanguage(const QString &code) {
  Installed &translators = installed();
  QCoreApplication::removeTranslator(&translators.glyphnick);
  QCoreApplication::removeTranslator(&translators.qt);
  // Both translators are removed and English restored before anything loads, so a load that fails
  // below leaves the program wholly in English and never half in the old language.
  translators.code = QString::fromLatin1(kEnglish);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const auto shipped = shippedLanguage(code);
  // English needs no translator, because the source texts are already English.
  if (!shipped || *shipped == QLatin1String(kEnglish))
    return;
  // When Glyphnick's own translation cannot be loaded, Qt's is not tried either, so dialogs never
  // speak a different language from the rest of the program.
  if (!translators.glyphnick.load(QStringLiteral(":/translations/glyphnick_") + *shipped))
    return;
  QCoreApplication::installTranslator(&translators.glyphnick);
  if (loadQtTranslation(translators.qt, *shipped))
    QCoreApplication::installTranslator(&translators.qt);
  // The code and the default locale change only once Glyphnick's translation is installed; Qt's
  // may be missing and the language still counts as in use.
  translators.code = *shipped;
  QLocale::setDefault(QLocale(*shipped));
}

QString languageInUse() { return installed().code; }

} // namespace language
