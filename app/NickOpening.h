// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"
#include "settings/GameFolder.h"

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace preview {
class PreviewStrip;
}

namespace app {

// Asks for a script or config to take a nick from, starting in the game's id1 folder. Empty
// when the player cancels.
QString chooseNickFile(QWidget *parent, const settings::GameFolder &gameFolder);

// Makes the last name that the file sets, read as the family's console reads it, the nick and
// shows it in the strip, then calls `opened`. Returns what the status line says; a file that
// cannot be read, or one that sets no name, leaves the nick as it was. A failure of the strip
// throws.
QString openNick(const std::string &path, engine::Family family, preview::PreviewStrip &strip,
                 const std::function<void()> &opened = {});

// The same for the config that the family's engine writes in the game folder.
QString openGameConfig(engine::Family family, const settings::GameFolder &gameFolder, preview::PreviewStrip &strip,
                       const std::function<void()> &opened = {});

} // namespace app
