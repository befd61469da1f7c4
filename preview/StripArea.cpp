// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/StripArea.h"

#include "preview/StripView.h"
#include "widgets/ImageControl.h"

#include <QAccessibleWidget>

namespace preview {

namespace {

// The area's children without the cells.
class StripAreaAccessible : public QAccessibleWidget {
public:
  explicit StripAreaAccessible(QWidget *area) : QAccessibleWidget(area, QAccessible::Grouping) {}

  int childCount() const override { return int(shownChildren().size()); }
  QAccessibleInterface *child(int index) const override {
    const QList<QWidget *> children = shownChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    return child ? int(shownChildren().indexOf(child->object())) : -1;
  }

private:
  QList<QWidget *> shownChildren() const {
    QList<QWidget *> shown;
    for (QWidget *child : widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (!qobject_cast<widgets::ImageControl *>(child) && !child->isWindow())
        shown << child;
    return shown;
  }
};

QAccessibleInterface *stripAreaAccessible(const QString &, QObject *object) {
  if (auto *area = qobject_cast<StripArea *>(object))
    return new StripAreaAccessible(area);
  return nullptr;
}

} // namespace

StripArea::StripArea(QWidget *parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(stripAreaAccessible), true);
  (void)installed;
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StripArea::setStrip(const PreviewStrip::Cells &cells, StripView *view) {
  cells_ = cells;
  view_ = view;
  placeCells();
}

void StripArea::setScale(int scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  placeCells();
}

QSize StripArea::sizeHint() const {
  if (!view_)
    return {};
  const QSize cell = cells_[0]->sizeHint();
  const QMargins around = StripView::marginsAroundCells();
  return QSize(int(cells_.size()) * cell.width(), cell.height()).grownBy(around);
}

void StripArea::placeCells() {
  if (!view_)
    return;
  const QMargins around = StripView::marginsAroundCells();
  for (widgets::ImageControl *cell : cells_)
    cell->setScale(scale_);
  const QSize size = cells_[0]->sizeHint();
  for (std::size_t k = 0; k < cells_.size(); ++k)
    cells_[k]->setGeometry(around.left() + int(k) * size.width(), around.top(), size.width(), size.height());
  view_->fitOverCells();
  updateGeometry();
}

} // namespace preview
