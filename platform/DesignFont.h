#pragma once

#include <QFont>

class QLabel;
class QWidget;
class QString;

namespace platform {

// The windows' design font, "MS Sans Serif", at a height in pixels; where it is missing the
// system's sans-serif stands in at the same height.
QFont designFont(int pixelHeight);

// Sets a label's text and sizes the label to it, so that no message is cut off.
void setLabelText(QLabel *label, const QString &text);
// Sizes every label of a window to its text, as the labels of the design size themselves.
void fitLabelsToText(QWidget *window);

} // namespace platform
