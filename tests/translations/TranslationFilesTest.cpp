// SPDX-License-Identifier: GPL-3.0-or-later
// The translations as shipped: every text of the program in every language, each whole, with
// the arguments, plural forms and menu mnemonic of its English source.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Entry {
  QString context;
  QString source;
  bool numerus = false;
  QString type;            // "unfinished", "obsolete", "vanished" or "" for a finished one
  QStringList translation; // one form, or the plural forms
};

std::vector<Entry> readTs(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> entries;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      Entry entry;
      entry.context = context;
      entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      entries.push_back(entry);
    } else if (xml.name() == QLatin1String("source") && !entries.empty()) {
      entries.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
      entries.back().type = xml.attributes().value(QLatin1String("type")).toString();
      if (!entries.back().numerus)
        entries.back().translation << xml.readElementText();
    } else if (xml.name() == QLatin1String("numerusform") && !entries.empty()) {
      entries.back().translation << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

QString translationsDir() { return QString::fromUtf8(GLYPHNICK_SOURCE_DIR "/translations"); }

QStringList tsFiles() {
  const QDir dir(translationsDir());
  QStringList files;
  for (const QString &name : dir.entryList({QStringLiteral("glyphnick_*.ts")}, QDir::Files, QDir::Name))
    files << dir.filePath(name);
  return files;
}

// %1 to %99, sorted, each once per time it stands in the text.
QStringList placeholders(const QString &text) {
  QStringList found;
  static const QRegularExpression argument(QStringLiteral("%(\\d{1,2})"));
  for (auto it = argument.globalMatch(text); it.hasNext();)
    found << it.next().captured(0);
  found.sort();
  return found;
}

// The mnemonics: an ampersand before a letter or digit (&& is a plain ampersand).
int mnemonics(const QString &text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&'))
      continue;
    if (text[i + 1] == QLatin1Char('&'))
      ++i;
    else if (text[i + 1].isLetterOrNumber())
      ++count;
  }
  return count;
}

// The HTML tags, in order: a translation keeps the markup and the link.
QStringList tags(const QString &text) {
  QStringList found;
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  for (auto it = tag.globalMatch(text); it.hasNext();)
    found << it.next().captured(0);
  return found;
}

// Plural forms each language has (Qt's numerus rules): one and other; or one, few and many.
int pluralForms(const QString &file) {
  return file.endsWith(QLatin1String("_pl.ts")) || file.endsWith(QLatin1String("_ru.ts")) ? 3 : 2;
}

TEST(TranslationFiles, ShipsTheFourLanguages) {
  QStringList names;
  for (const QString &file : tsFiles())
    names << QFileInfo(file).fileName();
  EXPECT_EQ(names, (QStringList{"glyphnick_de.ts", "glyphnick_pl.ts", "glyphnick_pt_BR.ts", "glyphnick_ru.ts"}));
}

TEST(TranslationFiles, EveryEntryIsFinishedWholeAndKeepsItsArgumentsMnemonicAndMarkup) {
  for (const QString &file : tsFiles()) {
    const auto entries = readTs(file);
    EXPECT_GT(entries.size(), 100u) << file.toStdString();
    for (const Entry &entry : entries) {
      const std::string where = QFileInfo(file).fileName().toStdString() + " [" + entry.context.toStdString() + "] " +
                                entry.source.toStdString();
      EXPECT_TRUE(entry.type.isEmpty()) << where << ": " << entry.type.toStdString();
      ASSERT_FALSE(entry.translation.isEmpty()) << where;
      if (entry.numerus) {
        EXPECT_EQ(entry.translation.size(), pluralForms(file)) << where;
      } else {
        EXPECT_EQ(entry.translation.size(), 1) << where;
      }
      for (const QString &form : entry.translation) {
        EXPECT_FALSE(form.trimmed().isEmpty()) << where;
        EXPECT_EQ(placeholders(form), placeholders(entry.source)) << where << " -> " << form.toStdString();
        EXPECT_EQ(form.contains(QLatin1String("%n")), entry.source.contains(QLatin1String("%n")))
            << where << " -> " << form.toStdString();
        EXPECT_EQ(mnemonics(form), mnemonics(entry.source)) << where << " -> " << form.toStdString();
        EXPECT_EQ(tags(form), tags(entry.source)) << where << " -> " << form.toStdString();
      }
    }
  }
}

// lupdate, run over the sources as the build's update_translations runs it, finds no text that a
// .ts lacks, and every .ts holds only texts it finds.
TEST(TranslationFiles, HoldEveryTextOfTheProgramAndNoOther) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString fresh = scratch.filePath(QStringLiteral("glyphnick_xx.ts"));
  QStringList arguments = QString::fromUtf8(GLYPHNICK_LUPDATE_OPTIONS).split(QLatin1Char('|'));
  for (const QString &room : QString::fromUtf8(GLYPHNICK_ROOMS).split(QLatin1Char(',')))
    arguments << QString::fromUtf8(GLYPHNICK_SOURCE_DIR "/") + room;
  arguments << QStringLiteral("-ts") << fresh;
  QProcess lupdate;
  lupdate.start(QString::fromUtf8(GLYPHNICK_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  QSet<QString> inCode;
  for (const Entry &entry : readTs(fresh))
    inCode << entry.context + QLatin1Char('|') + entry.source;
  ASSERT_GT(inCode.size(), 100);
  for (const QString &file : tsFiles()) {
    QSet<QString> shipped;
    for (const Entry &entry : readTs(file))
      shipped << entry.context + QLatin1Char('|') + entry.source;
    for (const QString &missing : inCode - shipped)
      ADD_FAILURE() << QFileInfo(file).fileName().toStdString() << " lacks " << missing.toStdString()
                    << " (build the target update_translations, then translate it)";
    for (const QString &gone : shipped - inCode)
      ADD_FAILURE() << QFileInfo(file).fileName().toStdString() << " holds " << gone.toStdString()
                    << ", which the program no longer has";
  }
}

} // namespace
