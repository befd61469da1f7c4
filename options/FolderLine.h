#pragma once

#include <QLabel>
#include <string>

namespace options {

// The line under the folder list: the folder that Ok stores, and a warning in the warning
// colour when it holds no id1 folder. A long path is shortened in the middle; the tooltip has it whole.
class FolderLine : public QLabel {
  Q_OBJECT

public:
  explicit FolderLine(QWidget *parent = nullptr);

  void showFolder(const std::string &folder);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void layOutText();

  QString folder_;
  bool warns_ = false;
};

} // namespace options
