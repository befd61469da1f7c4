// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <string>

namespace widgets {

// A directory list box: the levels of the open directory's path from the root down, then that
// directory's subdirectories. Double-click or Enter opens an item. Browsing leaves the process's
// current directory alone.
class DirectoryListBox : public QListWidget {
  Q_OBJECT

public:
  // Starts at the process's current directory.
  explicit DirectoryListBox(QWidget *parent = nullptr);

  // The open directory as the system gives it (bytes): "/" for the root, otherwise absolute
  // without a trailing separator.
  const std::string &Directory() const { return directory_; }
  void setDirectory(const std::string &directory);

  // The directory an item stands for.
  static std::string itemPath(const QListWidgetItem *item);

signals:
  void directoryChanged();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void openItem(const QListWidgetItem *item);
  void addEntry(const std::string &path, const std::string &name, int level, const QIcon &icon);

  std::string directory_;
};

} // namespace widgets
