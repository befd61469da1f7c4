// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QWidget;
class QString;

namespace widgets {

// Sets a label's text and sizes the label to it, so that no message is cut off.
void setLabelText(QLabel *label, const QString &text);
// Sizes every label of a window to its text, as the labels of the design size themselves.
void fitLabelsToText(QWidget *window);

} // namespace widgets
