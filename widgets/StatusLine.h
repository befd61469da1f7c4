// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QFontMetrics;
class QLabel;

namespace widgets {

// `text` in `width` pixels of `metrics`: as it stands when it fits, else with its paths shortened
// in the middle, the longest first, so that the sentence around them stays whole; only when that
// is not enough the whole text is shortened in the middle.
QString fittedStatus(const QString &text, const QFontMetrics &metrics, int width);

// Keeps a label to one line of status text that is never cut at its edge: the text is fitted to
// the label's width whenever either changes, and a shortened text has the whole one in its tooltip.
class StatusLine : public QObject {
  Q_OBJECT

public:
  explicit StatusLine(QLabel *label);

  // The whole text, and the tooltip that goes with it (the whole text comes first in it when the
  // line is shortened).
  void show(const QString &text, const QString &toolTip = QString());
  const QString &text() const { return text_; }
  const QString &toolTip() const { return toolTip_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void fit();

  QLabel *label_;
  QString text_;
  QString toolTip_;
};

} // namespace widgets
