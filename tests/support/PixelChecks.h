// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <gtest/gtest.h>

class QWidget;

namespace testing_support {

// What the window shows, one pixel of the image for each device pixel of the screen.
QImage devicePixels(QWidget &window);

// Where `widget`'s top left falls in its window, in device pixels (maybe between two).
QPointF deviceOrigin(const QWidget &widget);

// Whether `shown` holds, from `at`, `source` made `size` device pixels large by taking for each
// device pixel the source pixel it falls on: at a whole multiple every source pixel a block of
// its exact colour. Names the first pixel that differs.
::testing::AssertionResult showsExactly(const QImage &shown, QPoint at, const QImage &source, QSize size);

} // namespace testing_support
