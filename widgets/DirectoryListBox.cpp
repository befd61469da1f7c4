// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DirectoryListBox.h"

#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <QFile>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace widgets {

namespace {

constexpr int kItemHeight = 16;
constexpr int kIndent = 8;
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Draws each item indented by its depth, so the path reads as a tree.
class IndentedItems : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(option.rect.left() + indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    return {natural.width() + indent(index), kItemHeight};
  }

private:
  static int indent(const QModelIndex &index) { return kIndent * index.data(kLevelRole).toInt(); }
};

} // namespace

DirectoryListBox::DirectoryListBox(QWidget *parent) : QListWidget(parent) {
  setItemDelegate(new IndentedItems(this));
  setIconSize({16, 16});
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::openItem);
  // Listed when first shown: the dialog is created hidden at start-up and may never open.
  directory_ = platform::currentDirectory();
}

void DirectoryListBox::setDirectory(const std::string &directory) {
  const auto levels = platform::pathLevels(directory);
  directory_ = levels.empty() ? directory : levels.back().path;
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon, nullptr, this);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon, nullptr, this);
  int level = 0;
  for (const auto &step : levels)
    addEntry(step.path, step.name, level++, open);
  setCurrentRow(level - 1);
  // As the system's own file browsers do; a hidden folder is still reached by typing its path.
  for (const auto &name : platform::subdirectoryNames(directory_))
    if (const std::string path = platform::joinPath(directory_, name); !platform::isHiddenEntry(path))
      addEntry(path, name, level, closed);
  scrollToItem(currentItem());
  emit directoryChanged();
}

std::string DirectoryListBox::itemPath(const QListWidgetItem *item) {
  return item->data(kPathRole).toByteArray().toStdString();
}

// Enter opens the highlighted item and stops here. On the folder already open it has nothing to
// open, and goes on to the dialog's default button.
void DirectoryListBox::keyPressEvent(QKeyEvent *event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    if (itemPath(currentItem()) == directory_) {
      event->ignore();
      return;
    }
    openItem(currentItem());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryListBox::showEvent(QShowEvent *event) {
  // Folders come and go while the list is hidden: each showing reads the directory again.
  setDirectory(directory_);
  QListWidget::showEvent(event);
}

void DirectoryListBox::openItem(const QListWidgetItem *item) {
  if (item)
    setDirectory(itemPath(item));
}

void DirectoryListBox::addEntry(const std::string &path, const std::string &name, int level, const QIcon &icon) {
  auto *item = new QListWidgetItem(icon, QString::fromStdString(name), this);
  item->setData(kPathRole, QByteArray::fromStdString(path));
  item->setData(kLevelRole, level);
}

} // namespace widgets
