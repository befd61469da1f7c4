// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LabelSize.h"

#include <QLabel>

namespace widgets {

void setLabelText(QLabel *label, const QString &text) {
  label->setText(text);
  // adjustSize after the text is set, so the label grows or shrinks to the new text.
  label->adjustSize();
}

void fitLabelsToText(QWidget *window) {
  for (QLabel *label : window->findChildren<QLabel *>())
    label->adjustSize();
}

} // namespace widgets
