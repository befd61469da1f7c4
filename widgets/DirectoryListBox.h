// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QListWidget>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

namespace widgets {

// A directory list box: the levels of the open directory's path from the root down, then that
// directory's subdirectories. Double-click or Enter opens an item. Browsing leaves the process's
// current directory alone. A folder of thousands of entries is listed in the background and its
// subfolders added a batch at a time: the window never waits on a folder's size.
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
  struct Listing;

  void openItem(const QListWidgetItem *item);
  void addEntry(const std::string &path, const std::string &name, int level, const QIcon &icon);
  void addListed();

  std::string directory_;
  // The background listing of a large folder, its names added `added_` so far at `level_`.
  std::shared_ptr<Listing> listing_;
  QTimer listed_;
  std::size_t added_ = 0;
  int level_ = 0;
  QIcon closed_;
};

} // namespace widgets
