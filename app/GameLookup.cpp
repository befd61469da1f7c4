// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameLookup.h"

#include "gamefind/Installations.h"
#include "widgets/Translated.h"

#include <QCoreApplication>
#include <QFile>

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
    // A stored folder that cannot be one is said, not passed over as nothing stored.
    const auto fault = gameFolder.storedFolderFault();
    lookup.status = fault ? QCoreApplication::translate("app", "%1: choose Quake's folder in Options")
                                .arg(widgets::translated(*fault))
                          : QCoreApplication::translate("app", "Quake not found: choose its folder in Options");
  } else if (lookup.found.size() == 1) {
    // Already where it really is: a link such as ~/.steam/steam tells the player nothing.
    const std::string &real = lookup.found.front();
    gameFolder.useFoundGame(real);
    lookup.shownFolder = QString::fromStdString(gamefind::shownPath(real, places.home));
    lookup.status = usingQuakeIn(lookup.shownFolder);
    lookup.toolTip = QString::fromStdString(real);
  } else {
    lookup.status = QCoreApplication::translate("app", "Found %n Quake folders: choose yours in Options", nullptr,
                                                int(lookup.found.size()));
  }
  return lookup;
}

} // namespace app
