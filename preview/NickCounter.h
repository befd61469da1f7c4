// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <QLabel>
#include <QPixmap>
#include <array>

namespace preview {

// The "n/15" beside the strip's heading. It changes with every character, so it keeps the size
// of its widest text and shows each text from a picture drawn once, keeping an edit as cheap as
// it was without it.
class NickCounter : public QLabel {
  Q_OBJECT

public:
  explicit NickCounter(QWidget *parent = nullptr);

  void setCount(int count);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  static QString textOf(int count);
  void fixSize();

  std::array<QPixmap, nick::NickString::kCapacity + 1> drawn_;
  int count_ = -1;
};

} // namespace preview
