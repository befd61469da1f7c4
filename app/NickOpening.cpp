// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickOpening.h"

#include "charset/CellCode.h"
#include "engine/ConfigFile.h"
#include "engine/ConsoleText.h"
#include "engine/GameConfig.h"
#include "engine/NameRules.h"
#include "platform/AppError.h"
#include "platform/GamePlaces.h"
#include "platform/Paths.h"
#include "preview/PreviewStrip.h"
#include "settings/GameFolder.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace app {

namespace {

std::optional<std::string> gameDirectory() {
  try {
    return settings::gameDirectory();
  } catch (const platform::AppError &) {
    return std::nullopt;
  }
}

QString fileNameOf(const std::string &path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

QString codesWithoutGlyph(const nick::NickString &nick) {
  QStringList codes;
  for (int i = 0; i < nick.length(); ++i)
    if (!charset::cellOfCode(nick[i]) && !codes.contains(QString::number(nick[i])))
      codes << QString::number(nick[i]);
  return codes.join(QStringLiteral(", "));
}

} // namespace

QString chooseNickFile(QWidget *parent) {
  QFileDialog dialog(parent, QStringLiteral("Open nick"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (const auto game = gameDirectory()) {
    const QString id1 = QString::fromStdString(*game) + QStringLiteral("/id1");
    if (QFileInfo(id1).isDir())
      dialog.setDirectory(id1);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

QString openNick(const std::string &path, engine::Family family, preview::PreviewStrip &strip,
                 const std::function<void()> &opened) {
  const QString name = fileNameOf(path);
  std::string text;
  try {
    text = engine::readConfigFile(path);
  } catch (const platform::AppError &error) {
    return QString::fromUtf8(error.what());
  }
  const engine::NameReading read = engine::readName(family, text);
  if (!read.name)
    return QStringLiteral("No name command in ") + name + QStringLiteral(", nick unchanged");

  const std::string &bytes = *read.name;
  nick::NickString nick;
  for (char c : bytes)
    nick.append(static_cast<std::uint8_t>(c));
  strip.showNick(nick);
  if (opened)
    opened();

  QString status = QStringLiteral("Nick opened from ") + name;
  if (read.familiesDisagree)
    status += QStringLiteral(", read as %1 reads it")
                  .arg(QString::fromUtf8(engine::rulesFor(family).shortName.data(),
                                         static_cast<int>(engine::rulesFor(family).shortName.size())));
  if (bytes.size() > static_cast<std::size_t>(nick::NickString::kCapacity))
    status += QStringLiteral(", cut from %1 to %2 bytes").arg(bytes.size()).arg(nick::NickString::kCapacity);
  const QString missing = codesWithoutGlyph(nick);
  if (!missing.isEmpty())
    status += QStringLiteral(", no glyph for code %1 (checkered)").arg(missing);
  return status;
}

QString openGameConfig(engine::Family family, preview::PreviewStrip &strip, const std::function<void()> &opened) {
  const auto game = gameDirectory();
  if (!game)
    return QStringLiteral("No game folder yet, choose it in Options");
  return openNick(engine::gameConfigPath(family, *game, platform::gamePlaces().home), family, strip, opened);
}

} // namespace app
