// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ViewChoice.h"

#include "charset/PictureScale.h"
#include "settings/PreferenceKeys.h"

#include <algorithm>

namespace settings {

namespace {
// The words stored for the cell grid. cellGridShown takes any stored value but exactly "on" as
// off.
constexpr char kOn[] = "on";
constexpr char kOff[] = "off";
} // namespace

int chosenScale(const Settings &settings) {
  const std::string stored = settings.value(kScaleKey, std::string());
  // Two digits at most: a longer number is out of range anyway, and never overflows here.
  if (stored.empty() || stored.size() > 2 ||
      !std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return charset::kDefaultScale;
  // stoi cannot throw here: at most two digits, all checked. "07" reads as 7, and "0" falls to the
  // default.
  const int scale = std::stoi(stored);
  return scale >= 1 && scale <= charset::kLargestScale ? scale : charset::kDefaultScale;
}

std::optional<std::string> storeScale(int scale, Settings &settings) {
  // Out-of-range scales are clamped rather than refused: 0 is stored as 1 and 99 as kLargestScale,
  // so chosenScale reads back what was stored.
  return settings.setValue(kScaleKey, std::to_string(std::clamp(scale, 1, charset::kLargestScale)));
}

bool cellGridShown(const Settings &settings) { return settings.value(kCellGridKey, kOff) == kOn; }

std::optional<std::string> storeCellGrid(bool shown, Settings &settings) {
  return settings.setValue(kCellGridKey, shown ? kOn : kOff);
}

} // namespace settings
