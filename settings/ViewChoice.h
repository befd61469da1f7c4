// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <optional>
#include <string>

namespace settings {

// The zoom scale of the character-set picture and the strip; anything but a whole number from 1
// to charset::kLargestScale reads as the default, without a word.
int chosenScale(const Settings &settings = current());
std::optional<std::string> storeScale(int scale, Settings &settings = current());

// Whether thin lines part the cells of the picture; off unless stored as on.
bool cellGridShown(const Settings &settings = current());
std::optional<std::string> storeCellGrid(bool shown, Settings &settings = current());

} // namespace settings
