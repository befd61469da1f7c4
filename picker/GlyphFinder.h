// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace picker {

class CharsetPicture;

// The field that finds a glyph by name, code or character: it lies over the picture's empty
// cells at the bottom right, outlines every glyph found on the picture, Up and Down choose
// among them, Return puts the chosen one in as a click on it would, and Escape leaves.
class GlyphFinder : public QLineEdit {
  Q_OBJECT

public:
  explicit GlyphFinder(CharsetPicture *picture);

  // Shows the field over the picture, with the focus and its text selected.
  void start();
  // Hides the field and clears the outlines.
  void leave();

signals:
  void statusChanged(const QString &text);
  // Escape left the field.
  void left();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void search();
  void choose(int step);
  void putIn();
  void place();
  void tell();

  CharsetPicture *picture_;
};

} // namespace picker
