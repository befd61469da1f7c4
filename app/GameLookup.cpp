// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameLookup.h"

#include "gamefind/Installations.h"

#include <QFile>

namespace app {

namespace {
const QString kUsing = QStringLiteral("Using Quake in ");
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
    lookup.status = fault ? QString::fromStdString(*fault) + QStringLiteral(": choose Quake's folder in Options")
                          : QStringLiteral("Quake not found: choose its folder in Options");
  } else if (lookup.found.size() == 1) {
    // Already where it really is: a link such as ~/.steam/steam tells the player nothing.
    const std::string &real = lookup.found.front();
    gameFolder.useFoundGame(real);
    lookup.shownFolder = QString::fromStdString(gamefind::shownPath(real, places.home));
    lookup.status = kUsing + lookup.shownFolder;
    lookup.toolTip = QString::fromStdString(real);
  } else {
    lookup.status = QStringLiteral("Found %1 Quake folders: choose yours in Options").arg(lookup.found.size());
  }
  return lookup;
}

} // namespace app
