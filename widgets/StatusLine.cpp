// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StatusLine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace widgets {

namespace {

// A word with either kind of slash counts as a path and may be shortened in its middle.
bool isPath(const QString &word) { return word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\')); }

// A shortened path keeps a few characters on each side of the ellipsis, or it says nothing.
constexpr int kShortestPath = 8;

} // namespace

QString fittedStatus(const QString &text, const QFontMetrics &metrics, int width) {
  // A width of zero or less means no room is known yet, and the text is kept whole.
  if (width <= 0 || metrics.horizontalAdvance(text) <= width)
    return text;
  QStringList words = text.split(QLatin1Char(' '));
  std::vector<int> paths;
  for (int i = 0; i < words.size(); ++i)
    if (isPath(words[i]))
      paths.push_back(i);
  // Longest paths first, counted in characters; paths of equal length keep their order in the
  // text.
  std::stable_sort(paths.begin(), paths.end(), [&](int a, int b) { return words[a].size() > words[b].size(); });
  for (int i : paths) {
    const QString path = words[i];
    // Emptied, so that the join measures the rest of the sentence with just this path's slot left.
    words[i].clear();
    const int room = width - metrics.horizontalAdvance(words.join(QLatin1Char(' ')));
    // With a 7-pixel average character, less than 56 pixels left keeps this path whole and tries
    // the next one.
    if (room < metrics.averageCharWidth() * kShortestPath) {
      words[i] = path;
      continue;
    }
    words[i] = metrics.elidedText(path, Qt::ElideMiddle, room);
    const QString shortened = words.join(QLatin1Char(' '));
    if (metrics.horizontalAdvance(shortened) <= width)
      return shortened;
  }
  // Paths shortened on the way stay shortened here, and only then is the whole line cut in the
  // middle.
  return metrics.elidedText(words.join(QLatin1Char(' ')), Qt::ElideMiddle, width);
}

StatusLine::StatusLine(QLabel *label) : QObject(label), label_(label) {
  label_->setTextFormat(Qt::PlainText);
  label_->installEventFilter(this);
}

void StatusLine::show(const QString &text, const QString &toolTip) {
  text_ = text;
  toolTip_ = toolTip;
  fit();
}

bool StatusLine::eventFilter(QObject *watched, QEvent *event) {
  if (watched == label_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::FontChange || event->type() == QEvent::Show))
    fit();
  // The event still goes on to the label; the filter only refits.
  return QObject::eventFilter(watched, event);
}

void StatusLine::fit() {
  // A label not yet laid out has no width to fit: the whole text, fitted when it is shown.
  const int width = label_->isVisible() ? label_->contentsRect().width() : 0;
  const QString shown = fittedStatus(text_, label_->fontMetrics(), width);
  // Setting the same text again is skipped.
  if (label_->text() != shown)
    label_->setText(shown);
  QString tip = toolTip_;
  // The whole text leads the tooltip only when the line shows less than all of it, and it is not
  // added twice.
  if (shown != text_ && !tip.startsWith(text_))
    tip = tip.isEmpty() ? text_ : text_ + QLatin1Char('\n') + tip;
  label_->setToolTip(tip);
}

} // namespace widgets
