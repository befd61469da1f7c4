// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/NickCounter.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace preview {

NickCounter::NickCounter(QWidget *parent) : QLabel(parent) { setCount(0); }

bool NickCounter::event(QEvent *event) {
  // Measured once the window has set its fonts, just before the first show: measuring the text
  // in the default font at construction would load a font nothing else shows.
  if (event->type() == QEvent::Polish)
    fixSize();
  return QLabel::event(event);
}

// A fixed size also spares each new count a layout request to the window.
void NickCounter::fixSize() { setFixedSize(sizeHint()); }

QString NickCounter::textOf(int count) { return QStringLiteral("%1/%2").arg(count).arg(nick::NickString::kCapacity); }

void NickCounter::setCount(int count) {
  count = std::clamp(count, 0, nick::NickString::kCapacity);
  if (count == count_)
    return;
  count_ = count;
  setText(textOf(count));
}

QSize NickCounter::sizeHint() const {
  return {fontMetrics().horizontalAdvance(textOf(nick::NickString::kCapacity)) + 1, fontMetrics().height()};
}

void NickCounter::paintEvent(QPaintEvent *) {
  QPixmap &drawn = drawn_[static_cast<std::size_t>(count_)];
  const qreal ratio = devicePixelRatioF();
  if (drawn.isNull() || drawn.devicePixelRatio() != ratio || drawn.deviceIndependentSize() != QSizeF(size())) {
    drawn = QPixmap(size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter text(&drawn);
    text.setFont(font());
    text.setPen(palette().color(foregroundRole()));
    text.drawText(QRect(QPoint(), size()), Qt::AlignLeft | Qt::AlignVCenter, textOf(count_));
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, drawn);
}

void NickCounter::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
    drawn_.fill(QPixmap());
    if (testAttribute(Qt::WA_WState_Polished))
      fixSize();
  }
}

} // namespace preview
