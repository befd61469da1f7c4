// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowScale.h"

#include "charset/PictureScale.h"
#include "picker/CharsetPicture.h"
#include "preview/StripArea.h"
#include "preview/StripView.h"
#include "settings/ViewChoice.h"
#include "ui_revud.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>

namespace app {

namespace {

// The design's room between the picture and the buttons, and between two buttons.
constexpr int kBesidePicture = 18;
constexpr int kBetweenButtons = 31;
constexpr int kBelowPicture = 10;
constexpr int kBesideLabel = 6;
// A frame and title bar the window manager has not drawn yet.
constexpr QSize kUnknownFrame(8, 36);

// Remembering the view is a convenience: a start-up folder that cannot take it keeps the
// default, and says nothing each time the window changes.
template <typename Store> void remember(Store store) {
  try {
    store();
  } catch (const std::exception &) {
  }
}

} // namespace

WindowScale::WindowScale(QMainWindow &window, Ui::TForm1 &ui, const preview::PreviewStrip::Cells &cells)
    : QObject(&window), window_(window), ui_(ui) {
  arrange(cells);
  cellGrid_ = settings::cellGridShown();
  ui_.cellGridItem->setChecked(cellGrid_);
  // The window may be made as small as the controls are at the smallest scale.
  apply(1);
  ui_.client->setMinimumSize(ui_.client->layout()->totalMinimumSize());
  storedScale_ = settings::chosenScale();
  apply(storedScale_);
  window_.installEventFilter(this);
  connect(ui_.zoomInItem, &QAction::triggered, this, &WindowScale::zoomIn);
  connect(ui_.zoomOutItem, &QAction::triggered, this, &WindowScale::zoomOut);
  connect(ui_.actualSizeItem, &QAction::triggered, this, &WindowScale::actualSize);
  connect(ui_.cellGridItem, &QAction::toggled, this, &WindowScale::showCellGrid);
  // Ctrl+= is Ctrl++ without Shift on most keyboards.
  ui_.zoomInItem->setShortcuts({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
}

// The design's places as layouts: the picture with the title and the strip's row below it, the
// buttons in a column to its right, BackSpace level with the strip, the status line below.
void WindowScale::arrange(const preview::PreviewStrip::Cells &cells) {
  QWidget *client = ui_.client;
  stripArea_ = new preview::StripArea(client);
  stripArea_->setObjectName(QStringLiteral("stripArea"));
  for (widgets::ImageControl *cell : cells) {
    cell->setParent(stripArea_);
    cell->show();
  }
  ui_.strip->setParent(stripArea_);
  ui_.strip->show();
  stripArea_->setStrip(cells, ui_.strip);

  ui_.counter->setMinimumWidth(ui_.counter->fontMetrics().horizontalAdvance(QStringLiteral("15/15")));
  auto *stripRow = stripRow_ = new QGridLayout;
  stripRow->addWidget(ui_.message, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  stripRow->addWidget(ui_.counter, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
  stripRow->addWidget(stripArea_, 0, 2, Qt::AlignLeft | Qt::AlignTop);
  stripRow->addWidget(ui_.typingMode, 1, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
  stripRow->setColumnStretch(3, 1);
  stripRow->setSpacing(kBesideLabel);
  // Brown-red typing shown or not, the row keeps its height: the picture above it keeps its scale.
  QSizePolicy keptWhenHidden = ui_.typingMode->sizePolicy();
  keptWhenHidden.setRetainSizeWhenHidden(true);
  ui_.typingMode->setSizePolicy(keptWhenHidden);

  auto *left = new QVBoxLayout;
  left->setSpacing(kBelowPicture);
  left->addWidget(ui_.Varoz, 0, Qt::AlignLeft | Qt::AlignTop);
  left->addWidget(ui_.Pres, 0, Qt::AlignLeft);
  left->addLayout(stripRow);

  auto *buttons = new QVBoxLayout;
  buttons->setSpacing(kBetweenButtons);
  for (QPushButton *button : {ui_.Save, ui_.Options, ui_.Quit, ui_.Help, ui_.Errase}) {
    button->setMinimumSize(button->size());
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  ui_.BackSpace->setMinimumSize(ui_.BackSpace->size());
  buttons->addWidget(ui_.BackSpace);

  auto *top = new QHBoxLayout;
  top->setSpacing(kBesidePicture);
  top->addLayout(left);
  top->addLayout(buttons);
  top->addStretch(1);

  below_ = new QVBoxLayout(client);
  below_->setContentsMargins(8, 8, 10, 0);
  below_->addLayout(top);
  // A long message is cut rather than widening the window.
  ui_.error->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  ui_.error->setMinimumHeight(ui_.error->sizeHint().height());
  below_->addWidget(ui_.error);
  below_->addStretch(1);
  // The window may be made smaller than the controls need at this scale: they then take a
  // smaller one.
  below_->setSizeConstraint(QLayout::SetNoConstraint);
}

int WindowScale::besideStrip() const {
  const QMargins around = preview::StripView::marginsAroundCells();
  return ui_.message->sizeHint().width() + ui_.counter->minimumWidth() + 2 * stripRow_->horizontalSpacing() +
         around.left() + around.right();
}

charset::GlyphSize WindowScale::glyphSize() const { return ui_.Varoz->pixelGrid().glyph; }

void WindowScale::apply(int scale) {
  scale_ = std::clamp(scale, 1, charset::kLargestScale);
  const charset::ScaledParts parts =
      charset::scaledParts(scale_, ui_.Varoz->devicePixelRatioF(), cellGrid_, besideStrip(), glyphSize_);
  ui_.Varoz->setCellGrid(cellGrid_);
  ui_.Varoz->setScale(scale_);
  stripArea_->setGlyphSize(glyphSize_);
  stripArea_->setScale(parts.stripScale);
  // Before the window first shows, a control's new size reaches no layout by itself.
  for (QLayout *layout : ui_.client->findChildren<QLayout *>())
    layout->invalidate();
  enableItems();
}

bool WindowScale::fitsOnScreen() const {
  const QScreen *screen = window_.screen();
  if (!screen)
    return true;
  QSize frame = window_.frameGeometry().size() - window_.geometry().size();
  if (!window_.isVisible() || frame.height() <= 0)
    frame = kUnknownFrame;
  const QSize room = screen->availableGeometry().size() - frame;
  const QSize needed = neededSize();
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// A window that grew where it stands may reach past the screen's edge while its size fits:
// it moves back in.
void WindowScale::keepOnScreen() {
  const QScreen *screen = window_.screen();
  if (!screen || !window_.isVisible())
    return;
  const QRect room = screen->availableGeometry();
  QSize frame = window_.frameGeometry().size() - window_.geometry().size();
  if (frame.height() <= 0)
    frame = kUnknownFrame;
  const QRect outer(window_.pos(), window_.size() + frame);
  QPoint moved = window_.pos();
  moved.rx() -= std::max(0, outer.right() - room.right());
  moved.ry() -= std::max(0, outer.bottom() - room.bottom());
  moved.rx() = std::max(moved.x(), room.left());
  moved.ry() = std::max(moved.y(), room.top());
  if (moved != window_.pos())
    window_.move(moved);
}

// Measured, not reckoned: what the controls beside the picture need changes with the scale.
void WindowScale::zoomTo(int scale) {
  apply(scale);
  while (scale_ > 1 && !fitsOnScreen())
    apply(scale_ - 1);
  storeScale();
  if (window_.isMaximized() || window_.isFullScreen())
    return;
  window_.resize(neededSize());
  keepOnScreen();
  // A window not yet shown lays out nothing by itself: its controls take their places now, so
  // that they are where they will be drawn.
  if (!window_.isVisible()) {
    window_.layout()->activate();
    ui_.client->layout()->activate();
  }
}

// The main window's own size hint lags a step behind a change of scale: it is counted here from
// the controls' layout and the menu bar.
QSize WindowScale::neededSize() const {
  const int menu = window_.menuWidget() ? window_.menuWidget()->sizeHint().height() : 0;
  return ui_.client->layout()->totalSizeHint() + QSize(0, menu);
}

void WindowScale::start() {
  keepWholeControls();
  zoomTo(storedScale_);
}

void WindowScale::zoomIn() {
  if (const auto next = charset::nextDrawnScale(scale_, 1, ui_.Varoz->devicePixelRatioF(), glyphSize_))
    zoomTo(*next);
}

void WindowScale::zoomOut() {
  if (const auto next = charset::nextDrawnScale(scale_, -1, ui_.Varoz->devicePixelRatioF(), glyphSize_))
    zoomTo(*next);
}

void WindowScale::fontChanged() {
  const charset::GlyphSize glyph = glyphSize();
  if (glyph.width == glyphSize_.width && glyph.height == glyphSize_.height)
    return;
  glyphSize_ = glyph;
  keepWholeControls();
  zoomTo(scale_);
}

void WindowScale::keepWholeControls() {
  const int kept = scale_;
  const QSize smallest = [&] {
    const QScopedValueRollback measuring(measuring_, true);
    apply(1);
    const QSize needed = neededSize();
    apply(kept);
    return needed;
  }();
  // A window smaller than that grows, and the resize takes the scale that fits.
  window_.setMinimumSize(smallest);
}

void WindowScale::actualSize() { zoomTo(charset::kDefaultScale); }

void WindowScale::showCellGrid(bool shown) {
  if (shown == cellGrid_)
    return;
  cellGrid_ = shown;
  remember([&] { settings::storeCellGrid(shown); });
  keepWholeControls();
  zoomTo(scale_);
}

void WindowScale::addBelow(QWidget *panel) {
  below_->insertWidget(below_->count() - 1, panel);
  panel->show();
  keepWholeControls();
  if (!fitsOnScreen())
    return zoomTo(scale_);
  if (window_.isMaximized() || window_.isFullScreen())
    return;
  window_.resize(window_.size().expandedTo(neededSize()));
  keepOnScreen();
}

bool WindowScale::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &window_ && event->type() == QEvent::Resize)
    followResize();
  return QObject::eventFilter(watched, event);
}

void WindowScale::followResize() {
  if (measuring_)
    return;
  const int fitting = fittingScale(window_.size());
  if (fitting == scale_)
    return;
  apply(fitting);
  storeScale();
}

// Measured at each scale, not reckoned from the scale now: what the controls beside the picture
// need changes with the scale, and the answer must not depend on the way the window came to its
// size.
int WindowScale::fittingScale(QSize size) {
  const QScopedValueRollback measuring(measuring_, true);
  const int kept = scale_;
  int fitting = 1;
  for (int scale = charset::kLargestScale; scale > 1; --scale) {
    apply(scale);
    const QSize needed = neededSize();
    if (needed.width() <= size.width() && needed.height() <= size.height()) {
      fitting = scale;
      break;
    }
  }
  apply(kept);
  return fitting;
}

void WindowScale::storeScale() {
  if (scale_ == storedScale_)
    return;
  storedScale_ = scale_;
  remember([&] { settings::storeScale(scale_); });
}

void WindowScale::enableItems() {
  const double ratio = ui_.Varoz->devicePixelRatioF();
  ui_.zoomOutItem->setEnabled(charset::nextDrawnScale(scale_, -1, ratio, glyphSize_).has_value());
  ui_.zoomInItem->setEnabled(charset::nextDrawnScale(scale_, 1, ratio, glyphSize_).has_value());
  ui_.actualSizeItem->setEnabled(scale_ != charset::kDefaultScale);
}

} // namespace app
