// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace widgets {

// `picture` made `size` pixels large by taking for each pixel the one it falls on, counted in
// whole numbers: at a whole multiple every pixel is a block of the same colour at any size,
// reduced by a whole factor every n-th pixel shows; never a blend of two.
QImage nearestScaled(const QImage &picture, QSize size);

// Device pixels for each pixel of a picture drawn at a whole logical `scale` on a screen of
// `ratio` device pixels to a logical one: never a fraction, so every pixel is a square.
int wholeDevicePixels(int scale, double ratio);

// Draws `picture` with `painter` in device pixels, one for each of its pixels, from the first
// whole device pixel at or after the logical point `at`.
void drawOnDevicePixels(QPainter &painter, QPointF at, const QImage &picture);

} // namespace widgets
