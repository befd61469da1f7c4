// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;

namespace widgets {

enum class Frame { Fixed, Resizable };

// Puts a window where its design places it. The client area keeps the size that setupUi gave
// it from the design; a menu bar sits above that area, and a fixed window cannot be resized.
void placeAsDesigned(QWidget &window, QPoint position, Frame frame);

} // namespace widgets
