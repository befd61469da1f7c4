#pragma once

#include <QLabel>
#include <QStaticText>
#include <array>

#include "preview/NickString.h"

namespace preview {

// The "n/15" beside the strip's heading. It changes with every character, so it is sized once
// for its widest text and draws texts laid out once, keeping an edit as cheap as it was.
class NickCounter : public QLabel {
  Q_OBJECT

public:
  explicit NickCounter(QWidget *parent = nullptr);

  void setCount(int count);
  // Room for the widest count, so that the label never changes size.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  std::array<QStaticText, NickString::kCapacity + 1> texts_;
  int count_ = -1;
};

} // namespace preview
