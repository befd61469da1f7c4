// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <string>

namespace options {

// The line under the folder list: the folder that Ok stores, or in the warning colour why Ok
// cannot store it when it holds no id1 folder. A long path is shortened in the middle; the
// tooltip has it whole.
class FolderLine : public QLabel {
  Q_OBJECT

public:
  explicit FolderLine(QWidget *parent = nullptr);

  void showFolder(const std::string &folder);
  // Whether the folder shown holds no id1 folder, so that Ok cannot store it.
  bool warns() const { return warns_; }

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void layOutText();

  QString folder_;
  bool warns_ = false;
  bool whole_ = true;
};

} // namespace options
