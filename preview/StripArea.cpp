// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/StripArea.h"

#include "preview/StripView.h"
#include "widgets/ImageControl.h"

#include <QAccessibleWidget>
#include <cmath>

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
  scale_ = scale;
  placeCells();
}

void StripArea::setGlyphSize(charset::GlyphSize size) {
  glyphSize_ = size;
  placeCells();
}

QSize StripArea::sizeHint() const {
  if (!view_)
    return {};
  const QMargins around = StripView::marginsAroundCells();
  const QRect last = cells_.back()->geometry();
  return QSize(last.right() + 1 + around.right(), last.bottom() + 1 + around.bottom());
}

// The glyphs lie edge to edge in device pixels, from the first whole one inside the margins: at
// a screen scaling that is not whole, a cell's glyph may begin inside a logical pixel, so each
// cell reaches from the logical pixel its glyph starts in to the one it ends in, a little over
// its neighbours, and draws from where its glyph starts.
void StripArea::placeCells() {
  if (!view_)
    return;
  const QMargins around = StripView::marginsAroundCells();
  for (widgets::ImageControl *cell : cells_) {
    cell->setGlyphSize(glyphSize_);
    cell->setScale(scale_);
  }
  const double ratio = devicePixelRatioF();
  const charset::PixelGrid grid = cells_[0]->pixelGrid();
  const int left = int(std::ceil(around.left() * ratio - 1e-6)), top = int(std::ceil(around.top() * ratio - 1e-6));
  // A part of a device pixel before the area's first whole one moves everything on by up to one.
  const int slack = std::abs(ratio - std::round(ratio)) < 1e-9 ? 0 : 1;
  const auto logicalFloor = [ratio](int device) { return int(std::floor(device / ratio + 1e-6)); };
  const auto logicalCeil = [ratio](int device) { return int(std::ceil(device / ratio - 1e-6)); };
  const int cellTop = logicalFloor(top), cellBottom = logicalCeil(top + grid.cellHeight() + slack);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    const int start = left + int(k) * grid.cellWidth();
    const int cellLeft = logicalFloor(start), cellRight = logicalCeil(start + grid.cellWidth() + slack);
    cells_[k]->setGeometry(cellLeft, cellTop, cellRight - cellLeft, cellBottom - cellTop);
    cells_[k]->alignTo(this, {start, top});
  }
  view_->fitOverCells();
  updateGeometry();
}

} // namespace preview
