// SPDX-License-Identifier: GPL-3.0-or-later
// Which language Glyphnick speaks: the system's, --language's, the stored choice; anything
// else, however long or strange, is English with no box.
#include "language/Languages.h"
#include "language/Translators.h"
#include "settings/LanguageChoice.h"
#include "support/GlyphnickRun.h"

#include <QMenu>
#include <QProcess>
#include <QPushButton>

using namespace testing_support;

namespace {

// Region, encoding and modifier are dropped, and pt alone or pt_PT has no shipped language.
// Overlong names, names with a newline, paths and format strings find none.
TEST(Language, LocaleNamesFindTheShippedLanguage) {
  const struct Case {
    QString name;
    std::optional<QString> shipped;
  } cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de_AT", "de"},
      {"de", "de"},
      {"ru_RU.KOI8-R", "ru"},
      {"ru-RU", "ru"},
      {"pl_PL.UTF-8@euro", "pl"},
      {"pt_BR.UTF-8", "pt_BR"},
      {"pt-br", "pt_BR"},
      {"pt_PT.UTF-8", std::nullopt}, // no European Portuguese
      {"pt", std::nullopt},
      {"en_GB.UTF-8", "en"},
      {"C", std::nullopt},
      {"POSIX", std::nullopt},
      {"", std::nullopt},
      {"fr_FR", std::nullopt},
      {"../../../etc/passwd", std::nullopt},
      {"de_DE\n", std::nullopt},
      {QString(100000, QLatin1Char('d')), std::nullopt},
      {QStringLiteral("de_") + QString(100000, QLatin1Char('D')), std::nullopt},
      {"%n%s%1", std::nullopt},
  };
  for (const Case &c : cases)
    EXPECT_EQ(language::shippedLanguage(c.name), c.shipped) << c.name.left(40).toStdString();
}

// The first argument is the command line's choice and the second the stored one. An unshipped or
// overlong value falls through to the next, and when neither names a shipped language the system's
// is used.
TEST(Language, TheCommandLineComesBeforeTheStoredChoiceAndBothBeforeTheSystem) {
  EXPECT_EQ(language::chosenLanguage("ru", "de"), "ru");
  EXPECT_EQ(language::chosenLanguage("", "de"), "de");
  EXPECT_EQ(language::chosenLanguage("xx", "pl"), "pl");
  EXPECT_EQ(language::chosenLanguage("", ""), language::systemLanguage());
  EXPECT_EQ(language::chosenLanguage(QString(5000, QLatin1Char('x')), "garbage"), language::systemLanguage());
}

// useLanguage loads Glyphnick's translations and also Qt's own strings, such as the buttons of its
// standard dialogs.
TEST(Language, GermanTranslatesGlyphnicksTextsAndQtsOwn) {
  language::useLanguage("de");
  EXPECT_EQ(language::languageInUse(), "de");
  EXPECT_EQ(QCoreApplication::translate("app::TForm1", "Nick errased..."), "Nick gelöscht...");
  // Qt's own dialogs' buttons, from qtbase_de.qm.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
  // Going back to English gives the source texts again.
  language::useLanguage("en");
  EXPECT_EQ(language::languageInUse(), "en");
  EXPECT_EQ(QCoreApplication::translate("app::TForm1", "Nick errased..."), "Nick errased...");
}

TEST(Language, AnUnknownLanguageLeavesEnglish) {
  // The codes are an unshipped language, a made-up one and a 70000-character one. Each leaves
  // English in use.
  for (const QString &code : {QStringLiteral("fr"), QStringLiteral("xx_YY"), QString(70000, QLatin1Char('r'))}) {
    language::useLanguage(code);
    EXPECT_EQ(language::languageInUse(), "en");
    EXPECT_EQ(QCoreApplication::translate("app::TForm1", "Nick errased..."), "Nick errased...");
  }
}

class LanguageWindow : public GlyphnickRun {
protected:
  // Goes back to English so that the next test's windows do not start in this test's language.
  void TearDown() override { language::useLanguage("en"); }
};

TEST_F(LanguageWindow, TheViewMenuStoresTheChoiceForTheNextStart) {
  language::useLanguage("ru");
  start();
  EXPECT_EQ(ui->button("Save")->text(), "Сохранить");
  auto *menu = program->Form1->findChild<QMenu *>("languageMenu");
  ASSERT_NE(menu, nullptr);
  ui->chooseInSubmenu("viewMenu", "languageMenu",
                      [](const QAction &item) { return item.objectName() == "language_pl"; });
  EXPECT_EQ(settings::chosenLanguage(), "pl");
  // The notice is in the language in use, Russian, and names the new language, which takes effect
  // at the next start.
  EXPECT_EQ(ui->status(), "Polski со следующего запуска Glyphnick");
  ui->chooseInSubmenu("viewMenu", "languageMenu",
                      [](const QAction &item) { return item.objectName() == "systemLanguageItem"; });
  // The system item stores an empty choice, which means follow the system.
  EXPECT_EQ(settings::chosenLanguage(), "");
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

// The program itself, as a person starts it: --help in the language asked for, and a hostile
// locale or --language quietly English.
struct ProgramRun {
  int exitCode;
  QString out;
  QString err;
};

// Runs the built program with its own locale: the four locale variables are cleared so that the
// host's locale cannot leak in, and then the case's variables are set.
ProgramRun runProgram(const QStringList &arguments, const QMap<QString, QString> &environment) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString &name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
    env.remove(name);
  for (auto it = environment.begin(); it != environment.end(); ++it)
    env.insert(it.key(), it.value());
  program.setProcessEnvironment(env);
  program.start(QString::fromUtf8(GLYPHNICK_PROGRAM), arguments);
  // Allows up to 60 seconds for the run, and reads its output even if it times out.
  EXPECT_TRUE(program.waitForFinished(60000));
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

TEST(LanguageProgram, HelpSpeaksTheLocalesOrTheAskedLanguage) {
  const struct Case {
    QStringList arguments;
    QMap<QString, QString> environment;
    QString firstLine;
  } cases[] = {
      {{"--help"}, {{"LANG", "de_DE.UTF-8"}}, "Aufruf: glyphnick [OPTION]"},
      {{"--help"}, {{"LC_ALL", "pt_BR.UTF-8"}}, "Uso: glyphnick [OPÇÃO]"},
      {{"--language", "ru", "--help"}, {{"LANG", "de_DE.UTF-8"}}, "Использование: glyphnick [ПАРАМЕТР]"},
      {{"--help", "--language=pl"}, {}, "Użycie: glyphnick [OPCJA]"},
      {{"--help"}, {{"LANG", "C"}}, "Usage: glyphnick [OPTION]"},
      {{"--help"}, {{"LANG", QString(100000, QLatin1Char('x'))}}, "Usage: glyphnick [OPTION]"},
      {{"--help"}, {{"LC_ALL", "de_DE.UTF-8@" + QString(100000, QLatin1Char('%'))}}, "Usage: glyphnick [OPTION]"},
      {{"--language", QString(100000, QLatin1Char('q')), "--help"}, {}, "Usage: glyphnick [OPTION]"},
      {{"--language", "../../etc/passwd", "--help"}, {}, "Usage: glyphnick [OPTION]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').left(60).toStdString());
    const ProgramRun run = runProgram(c.arguments, c.environment);
    // Only the first 300 characters of stderr go into the message.
    EXPECT_EQ(run.exitCode, 0) << run.err.left(300).toStdString();
    EXPECT_TRUE(run.out.startsWith(c.firstLine)) << run.out.left(200).toStdString();
  }
}

TEST(LanguageProgram, ARefusalSpeaksTheLanguageAndNamesTheArgumentShort) {
  // An unknown option gives exit code 2 and a German message, and the message stays under 400
  // characters even though the argument is over 5000.
  const ProgramRun run = runProgram({"--language", "de", "--bogus" + QString(5000, QLatin1Char('z'))}, {});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.startsWith("glyphnick: unbekannte Option '--boguszzz")) << run.err.left(200).toStdString();
  EXPECT_LT(run.err.size(), 400);
  // --language without a code also gives exit code 2, with its message in the Russian that LANG
  // asks for.
  const ProgramRun missing = runProgram({"--language"}, {{"LANG", "ru_RU.UTF-8"}});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_TRUE(missing.err.startsWith("glyphnick: параметру '--language' нужен код языка")) << missing.err.toStdString();
}

} // namespace
