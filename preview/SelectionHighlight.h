// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

namespace preview {

// The glyph's background as a picture of its own size: `colour` where the glyph shows its
// background (palette index 0's colour, or black in a picture without a palette), clear over
// every pixel of ink.
QImage backgroundOf(const QImage &glyph, const QColor &colour);

// Marks a selected cell the way text selections are shown, under the glyph: its background
// takes `highlight`, and every pixel of its ink stays exactly as it was drawn. The glyph lies
// from the logical point `at` (on a whole device pixel) and covers `deviceSize` device pixels.
void paintSelectedCell(QPainter &painter, QPointF at, QSize deviceSize, const QImage &glyph, const QColor &highlight);

} // namespace preview
