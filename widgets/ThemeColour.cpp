// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ThemeColour.h"

#include "widgets/WarningColour.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace widgets {

namespace {

// What text needs against its background to read easily (WCAG's level for body text).
constexpr double kReadableContrast = 4.5;

class TextColourKeeper : public QObject {
public:
  TextColourKeeper(QWidget *widget, QColor designColour) : QObject(widget), widget_(widget), colour_(designColour) {
    apply();
    widget->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::PaletteChange)
      apply();
    return false;
  }

private:
  // The theme speaks through the parent's palette, since the widget's own text colour is ours.
  // Setting the palette sends another palette change; the colour then matches and nothing is set.
  void apply() {
    const QWidget *parent = widget_->parentWidget();
    const QColor wanted = themed(colour_, parent ? parent->palette() : QApplication::palette(widget_));
    QPalette palette = widget_->palette();
    if (palette.color(QPalette::WindowText) == wanted)
      return;
    palette.setColor(QPalette::WindowText, wanted);
    widget_->setPalette(palette);
  }

  QWidget *widget_;
  QColor colour_;
};

} // namespace

bool isDarkTheme(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor themed(QColor designColour, const QPalette &palette) {
  if (!isDarkTheme(palette))
    return designColour;
  if (designColour.hslSaturation() == 0)
    return palette.color(QPalette::WindowText);
  // As little lighter as reads, so that the colour stays as near the design's as it can.
  const QColor background = palette.color(QPalette::Window);
  const QColor hsl = designColour.toHsl();
  QColor lighter = designColour;
  for (int lightness = hsl.lightness(); lightness <= 255 && contrastRatio(lighter, background) < kReadableContrast;
       lightness += 5)
    lighter = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), std::min(lightness, 255)).toRgb();
  return lighter;
}

void keepTextColour(QWidget *widget, QColor designColour) { new TextColourKeeper(widget, designColour); }

} // namespace widgets
