// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WarningColour.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

double linear(double channel) {
  // Turns an sRGB channel from 0 to 1 into linear light, as WCAG's relative luminance needs.
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The order of a and b does not matter; black on white gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor warningColour(const QPalette &palette) {
  const QColor background = palette.color(QPalette::Window);
  const QColor darkRed(176, 0, 0);
  const QColor lightRed(255, 140, 140);
  // The red that stands out more on the window colour; a tie goes to dark red.
  return contrastRatio(darkRed, background) >= contrastRatio(lightRed, background) ? darkRed : lightRed;
}

} // namespace widgets
