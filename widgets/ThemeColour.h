// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace widgets {

// Whether a palette is a dark theme's: its windows darker than mid grey.
bool isDarkTheme(const QPalette &palette);

// A colour the design picked for a light window, as it reads on `palette`: unchanged on a light
// theme; on a dark one the same hue made just light enough to read easily, or the theme's own text
// colour for a grey.
QColor themed(QColor designColour, const QPalette &palette);

// Shows a widget's text in `designColour` as themed() has it, now and whenever the theme changes.
void keepTextColour(QWidget *widget, QColor designColour);

} // namespace widgets
