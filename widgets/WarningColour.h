// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace widgets {

// A red for warnings that reads on the palette's window colour, light theme or dark: no palette
// role means "warning", and one fixed red is lost on one of the two.
QColor warningColour(const QPalette &palette);

// The WCAG contrast ratio of two colours, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace widgets
