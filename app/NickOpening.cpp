// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickOpening.h"

#include "app/StatusTexts.h"
#include "engine/ConfigFile.h"
#include "engine/ConsoleText.h"
#include "engine/GameConfig.h"
#include "engine/NameRules.h"
#include "nicktext/NickBytes.h"
#include "platform/AppError.h"
#include "platform/GamePlaces.h"
#include "preview/PreviewStrip.h"
#include "widgets/Translated.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace app {

namespace {

// Only the last path component, kept short for status messages.
QString fileNameOf(const std::string &path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// Joins the codes in decimal for the status line, e.g. {3, 17} gives "3, 17".
QString numbers(const std::vector<std::uint8_t> &codes) {
  QStringList texts;
  for (std::uint8_t code : codes)
    texts << QString::number(code);
  return texts.join(QStringLiteral(", "));
}

} // namespace

// With ExistingFile only one existing file can be picked. The dialog starts in id1 only when the
// game folder is known and id1 exists there; otherwise it keeps its default folder.
QString chooseNickFile(QWidget *parent, const settings::GameFolder &gameFolder) {
  // The system's own dialog where there is one, as Browse in Options has.
  QFileDialog dialog(parent, QCoreApplication::translate("app", "Open nick"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QCoreApplication::translate("app", "Name scripts (*.cfg)"),
                         QCoreApplication::translate("app", "All files (*)")});
  if (const auto game = gameFolder.knownGameDirectory()) {
    const QString id1 = QString::fromStdString(*game) + QStringLiteral("/id1");
    if (QFileInfo(id1).isDir())
      dialog.setDirectory(id1);
  }
  // Cancelling, or accepting with nothing selected, returns the empty string callers treat as no
  // choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

QString openNick(const std::string &path, engine::Family family, preview::PreviewStrip &strip,
                 const std::function<void()> &opened) {
  const QString name = fileNameOf(path);
  std::string text;
  try {
    // Only AppError is caught, and its translated text becomes the status; other exceptions pass
    // on to the caller.
    text = engine::readConfigFile(path);
  } catch (const platform::AppError &error) {
    return widgets::translated(error.text());
  }
  const engine::NameReading read = engine::readName(family, text);
  if (!read.name)
    return QCoreApplication::translate("app", "No name command in %1, nick unchanged").arg(name);

  // nickOfBytes reports what it cut and which codes have no glyph; the notes below come from those
  // reports.
  const nicktext::NickBytes kept = nicktext::nickOfBytes(*read.name);
  strip.showNick(kept.nick);
  // Runs only after the strip shows the new nick, never on the early returns.
  if (opened)
    opened();

  QString status = QCoreApplication::translate("app", "Nick opened from %1").arg(name);
  // The notes are appended in a fixed order: the family reading, then the cut, then the codes
  // without a glyph.
  if (read.familiesDisagree)
    status = withNote(status, QCoreApplication::translate("app", "read as %1 reads it")
                                  .arg(QString::fromUtf8(engine::rulesFor(family).shortName.data(),
                                                         static_cast<int>(engine::rulesFor(family).shortName.size()))));
  // cutFrom holds the name's original byte count, and is nonzero only when it had more bytes than
  // the nick can hold.
  if (kept.cutFrom > 0)
    status = withNote(status, QCoreApplication::translate("app", "cut from %1 to %2 bytes")
                                  .arg(kept.cutFrom)
                                  .arg(nick::NickString::kCapacity));
  if (!kept.withoutGlyph.empty())
    status = withNote(
        status, QCoreApplication::translate("app", "no glyph for code %1 (checkered)").arg(numbers(kept.withoutGlyph)));
  return status;
}

// Without a known game folder nothing is read and the status says where to set one. Otherwise the
// family, the game folder and the home folder fix the path, and openNick does the rest.
QString openGameConfig(engine::Family family, const settings::GameFolder &gameFolder, preview::PreviewStrip &strip,
                       const std::function<void()> &opened) {
  const auto game = gameFolder.knownGameDirectory();
  if (!game)
    return QCoreApplication::translate("app", "No game folder yet, choose it in Options");
  return openNick(engine::gameConfigPath(family, *game, platform::gamePlaces().home), family, strip, opened);
}

} // namespace app
