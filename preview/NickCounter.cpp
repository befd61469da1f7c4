#include "preview/NickCounter.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace preview {

NickCounter::NickCounter(QWidget *parent) : QLabel(parent) {
  for (int count = 0; count <= NickString::kCapacity; ++count) {
    texts_[static_cast<std::size_t>(count)].setText(QStringLiteral("%1/%2").arg(count).arg(NickString::kCapacity));
    texts_[static_cast<std::size_t>(count)].setPerformanceHint(QStaticText::AggressiveCaching);
  }
  setCount(0);
  resize(sizeHint());
}

void NickCounter::setCount(int count) {
  count = std::clamp(count, 0, NickString::kCapacity);
  if (count == count_)
    return;
  count_ = count;
  setText(texts_[static_cast<std::size_t>(count)].text());
}

QSize NickCounter::sizeHint() const {
  return {fontMetrics().horizontalAdvance(texts_.back().text()) + 1, fontMetrics().height()};
}

void NickCounter::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QStaticText &text = texts_[static_cast<std::size_t>(count_)];
  painter.drawStaticText(QPointF(0, (height() - text.size().height()) / 2), text);
}

void NickCounter::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    for (QStaticText &text : texts_)
      text.prepare(QTransform(), font());
    resize(sizeHint());
  }
}

} // namespace preview
