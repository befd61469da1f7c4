// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace widgets {

// A Yes / No question with No as the default, captioned with the application's title.
bool askYesNo(QWidget *parent, const QString &question);

} // namespace widgets
