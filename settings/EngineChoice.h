#pragma once

#include "engine/Family.h"
#include "settings/Preferences.h"

namespace settings {

// The engine family the player chose; NetQuake, which writes the nick as it stands, until then.
engine::Family chosenFamily(const Preferences &preferences = Preferences());
void storeFamily(engine::Family family, Preferences preferences = Preferences());

} // namespace settings
