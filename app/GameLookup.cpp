// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameLookup.h"

#include "gamefind/Installations.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace app {

namespace {
QString usingQuakeIn(const QString &folder) {
  return QCoreApplication::translate("app", "Using Quake in %1").arg(folder);
}
} // namespace

GameLookup lookForGame(const gamefind::Surroundings &places, settings::GameFolder &gameFolder) {
  gameFolder.useFoundGame(std::string());
  if (gameFolder.hasUsableGame())
    return {};
  GameLookup lookup;
  lookup.found = gamefind::findInstallations(places);
  if (lookup.found.empty()) {
    lookup.status = QCoreApplication::translate("app", "Quake not found: choose its folder in Options");
  } else if (lookup.found.size() == 1) {
    gameFolder.useFoundGame(lookup.found.front());
    // Where it really is: a link such as ~/.steam/steam tells the player nothing.
    const std::string real = gamefind::realFolder(lookup.found.front());
    lookup.shownFolder = QString::fromStdString(gamefind::shownPath(real, places.home));
    lookup.status = usingQuakeIn(lookup.shownFolder);
    lookup.toolTip = QString::fromStdString(real);
  } else {
    lookup.status = QCoreApplication::translate("app", "Found %n Quake folders: choose yours in Options", nullptr,
                                                int(lookup.found.size()));
  }
  return lookup;
}

QString foundThenFont(const GameLookup &lookup, const QString &fontLine, const QFontMetrics &metrics, int width) {
  //: Where the game was found, then what the font line says.
  const auto joined = [&](const QString &folder) {
    return QCoreApplication::translate("app", "%1. %2").arg(usingQuakeIn(folder), fontLine);
  };
  const int room = width - metrics.horizontalAdvance(joined(QString()));
  const QString folder = metrics.elidedText(lookup.shownFolder, Qt::ElideMiddle, std::max(room, width / 3));
  return metrics.elidedText(joined(folder), Qt::ElideRight, width);
}

} // namespace app
