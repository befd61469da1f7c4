// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace widgets {

// A dialog that exists from start-up, hidden, and makes its controls only when first shown:
// many sessions never open it, and start-up stays quick.
class DeferredDialog : public QDialog {
public:
  using QDialog::QDialog;

  void setVisible(bool visible) override {
    if (visible && !built_) {
      built_ = true;
      buildControls();
    }
    QDialog::setVisible(visible);
  }

protected:
  virtual void buildControls() = 0;

private:
  bool built_ = false;
};

} // namespace widgets
