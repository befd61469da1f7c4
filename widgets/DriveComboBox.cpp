// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DriveComboBox.h"

#include "platform/DriveRoots.h"
#include "widgets/DirectoryListBox.h"

#include <QFile>
#include <QStyle>
#include <utility>

namespace widgets {

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent), rootSource_(platform::mountedRoots) {
  // Only a user's choice emits activated, so the selection that followList sets never opens a
  // directory in the list box.
  connect(this, &QComboBox::activated, this, &DriveComboBox::choose);
  // The mounts are read when the selector is shown, not at start-up.
}

void DriveComboBox::setDirList(DirectoryListBox *list) {
  // The previous list's directory changes stop moving this selector.
  if (list_)
    disconnect(list_, nullptr, this, nullptr);
  list_ = list;
  if (list_)
    connect(list_, &DirectoryListBox::directoryChanged, this, &DriveComboBox::followList);
  // Shows the root of the new list's directory at once, or does nothing when the list is null.
  followList();
}

void DriveComboBox::setRootSource(RootSource source) {
  rootSource_ = std::move(source);
  refresh();
}

std::string DriveComboBox::Drive() const { return currentData().toByteArray().toStdString(); }

void DriveComboBox::refresh() {
  clear();
  const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon, nullptr, this);
  for (const auto &root : rootSource_()) {
    // The item keeps the root's bytes as its data and only shows them decoded as UTF-8, so a name
    // that is not valid UTF-8 still opens the right directory.
    const QByteArray bytes = QByteArray::fromStdString(root);
    addItem(drive, QString::fromUtf8(bytes), bytes);
  }
  followList();
}

void DriveComboBox::showEvent(QShowEvent *event) {
  refresh();
  QComboBox::showEvent(event);
}

void DriveComboBox::choose(int index) {
  if (list_ && index >= 0)
    list_->setDirectory(itemData(index).toByteArray().toStdString());
}

void DriveComboBox::followList() {
  if (!list_)
    return;
  std::vector<std::string> roots;
  for (int i = 0; i < count(); ++i)
    roots.push_back(itemData(i).toByteArray().toStdString());
  // findData gives -1 when that root is not among the items, and the selector then shows none.
  setCurrentIndex(findData(QByteArray::fromStdString(platform::rootHolding(list_->Directory(), roots))));
}

} // namespace widgets
