// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/FolderLine.h"
#include "widgets/DirectoryListBox.h"
#include "widgets/DriveComboBox.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace testing_support {

// The item of a directory list box that stands for `path`, or null.
inline QListWidgetItem *itemFor(const widgets::DirectoryListBox &list, const std::string &path) {
  for (int row = 0; row < list.count(); ++row)
    if (widgets::DirectoryListBox::itemPath(list.item(row)) == path)
      return list.item(row);
  return nullptr;
}

// Opens the item for `path` as a player does: a double-click on it, or a click then Enter.
inline void openInList(widgets::DirectoryListBox &list, const std::string &path, bool byEnter = false) {
  QListWidgetItem *item = itemFor(list, path);
  ASSERT_NE(item, nullptr) << "no item for " << path;
  list.scrollToItem(item);
  const QPoint at = list.visualItemRect(item).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  if (byEnter) {
    QTest::keyClick(&list, Qt::Key_Return);
    return;
  }
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
}

// Picks a combo box's entry `index` from its drop-down list, as a player does.
inline void chooseEntry(QComboBox &box, int index) {
  box.showPopup();
  QAbstractItemView *entries = box.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(entries->window()));
  const QModelIndex entry = box.model()->index(index, 0);
  entries->scrollTo(entry);
  QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(entry).center());
  ASSERT_FALSE(entries->isVisible());
  ASSERT_EQ(box.currentIndex(), index);
}

// Picks the drive selector's entry `index` from its drop-down list.
inline void chooseDrive(widgets::DriveComboBox &drives, int index) { chooseEntry(drives, index); }

// Moves the drive selector one entry down with the keyboard.
inline void nextDrive(widgets::DriveComboBox &drives) { QTest::keyClick(&drives, Qt::Key_Down); }

// The options dialog while it is shown.
class OptionsDriver {
public:
  explicit OptionsDriver(QWidget *window) : window_(window) {}

  QDialog *window() const { return qobject_cast<QDialog *>(window_); }
  widgets::DirectoryListBox &list() const { return *find<widgets::DirectoryListBox>("DirectoryListBox1"); }
  widgets::DriveComboBox &drives() const { return *find<widgets::DriveComboBox>("DriveComboBox1"); }
  QComboBox &engines() const { return *find<QComboBox>("EngineBox"); }
  // The line under the list that names the folder Ok stores.
  options::FolderLine &folderLine() const { return *find<options::FolderLine>("FolderLine"); }
  void press(const char *button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
  void open(const std::string &path, bool byEnter = false) const { openInList(list(), path, byEnter); }
  bool isOpen() const { return window_->isVisible(); }

  template <typename T> T *find(const char *name) const {
    auto *found = window_->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no widget " << name;
    return found;
  }

private:
  QWidget *window_;
};

} // namespace testing_support
