// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DirectoryListBox.h"

#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <QFile>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <algorithm>
#include <mutex>

namespace widgets {

namespace {

constexpr int kItemHeight = 16;
constexpr int kIndent = 8;
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
// A folder of more entries than this is listed in the background, and its subfolders are added
// this many at a time.
constexpr std::size_t kListedAtOnce = 500;
constexpr std::size_t kAddedAtOnce = 100;

// The subfolders a person is shown: as the system's own file browsers do, not the hidden ones;
// a hidden folder is still reached by typing its path.
std::vector<std::string> shownSubdirectories(const std::string &directory) {
  std::vector<std::string> shown;
  for (auto &name : platform::subdirectoryNames(directory))
    if (!platform::isHiddenEntry(platform::joinPath(directory, name)))
      shown.push_back(std::move(name));
  return shown;
}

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

struct DirectoryListBox::Listing {
  std::mutex lock;
  bool done = false;
  std::vector<std::string> names;
};

DirectoryListBox::DirectoryListBox(QWidget *parent) : QListWidget(parent) {
  setItemDelegate(new IndentedItems(this));
  setIconSize({16, 16});
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::openItem);
  listed_.setInterval(10);
  connect(&listed_, &QTimer::timeout, this, &DirectoryListBox::addListed);
  // Listed when first shown: the dialog is created hidden at start-up and may never open.
  directory_ = platform::currentDirectory();
}

void DirectoryListBox::setDirectory(const std::string &directory) {
  const auto levels = platform::pathLevels(directory);
  directory_ = levels.empty() ? directory : levels.back().path;
  // A listing of the folder left behind runs out unseen.
  listing_.reset();
  listed_.stop();
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon, nullptr, this);
  closed_ = style()->standardIcon(QStyle::SP_DirClosedIcon, nullptr, this);
  level_ = 0;
  for (const auto &step : levels)
    addEntry(step.path, step.name, level_++, open);
  setCurrentRow(level_ - 1);
  if (platform::entryNames(directory_, kListedAtOnce + 1).size() <= kListedAtOnce) {
    for (const auto &name : shownSubdirectories(directory_))
      addEntry(platform::joinPath(directory_, name), name, level_, closed_);
  } else {
    auto listing = std::make_shared<Listing>();
    listing_ = listing;
    added_ = 0;
    QThreadPool::globalInstance()->start([listing, directory = directory_] {
      auto names = shownSubdirectories(directory);
      const std::lock_guard<std::mutex> hold(listing->lock);
      listing->names = std::move(names);
      listing->done = true;
    });
    listed_.start();
  }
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

void DirectoryListBox::addListed() {
  // Held here: the listing outlives its lock when it is done with below.
  const std::shared_ptr<Listing> listing = listing_;
  if (!listing)
    return listed_.stop();
  const std::lock_guard<std::mutex> hold(listing->lock);
  if (!listing->done)
    return;
  const auto &names = listing->names;
  const std::size_t end = std::min(names.size(), added_ + kAddedAtOnce);
  for (; added_ < end; ++added_)
    addEntry(platform::joinPath(directory_, names[added_]), names[added_], level_, closed_);
  if (added_ == names.size()) {
    listed_.stop();
    listing_.reset();
  }
}

void DirectoryListBox::addEntry(const std::string &path, const std::string &name, int level, const QIcon &icon) {
  auto *item = new QListWidgetItem(icon, QString::fromStdString(name), this);
  item->setData(kPathRole, QByteArray::fromStdString(path));
  item->setData(kLevelRole, level);
}

} // namespace widgets
