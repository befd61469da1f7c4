// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

namespace widgets {

class DirectoryListBox;

// A drive selector over the roots Linux has in place of drives: the mount points. It shows the
// root that holds the bound list box's directory, and choosing a root opens it in the list box.
class DriveComboBox : public QComboBox {
  Q_OBJECT

public:
  explicit DriveComboBox(QWidget *parent = nullptr);

  void setDirList(DirectoryListBox *list);
  // Where the roots come from: the mount table, unless a test brings its own.
  using RootSource = std::function<std::vector<std::string>()>;
  void setRootSource(RootSource source);
  // The root shown, as bytes.
  std::string Drive() const;
  // Reads the mount points again; drives come and go while the program runs.
  void refresh();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void choose(int index);
  void followList();

  DirectoryListBox *list_ = nullptr;
  RootSource rootSource_;
};

} // namespace widgets
