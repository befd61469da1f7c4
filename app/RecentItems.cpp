// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentItems.h"

#include "preview/PreviewStrip.h"
#include "scratch/ScratchGlyph.h"
#include "widgets/WholePixels.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace app {

namespace {

// About the height of a menu's text, and never a fraction of a glyph pixel.
constexpr int kPictureHeight = 16;
// Space round the picture inside the item.
constexpr int kMargin = 4;

QImage placeholder(const QImage &fontPicture, QSize size) {
  const auto bytes = scratch::placeholderGlyph();
  const QList<QRgb> colours = fontPicture.colorTable();
  QImage glyph(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const std::uint8_t index = bytes[std::size_t((7 - y) * 8 + x)];
      glyph.setPixel(x, y, index < colours.size() ? colours[index] : qRgb(index, index, index));
    }
  return widgets::nearestScaled(glyph, size);
}

QPixmap pictureOf(const QStyleOptionMenuItem &item) {
  const QList<QSize> sizes = item.icon.availableSizes();
  // The picture as it was made, never enlarged for the screen by the icon.
  return sizes.isEmpty() ? QPixmap() : item.icon.pixmap(sizes.front(), 1.0);
}

} // namespace

QImage nickPicture(const nick::NickString &nick, const QImage &fontPicture) {
  const QSize glyph(std::max(1, fontPicture.width() / 16), std::max(1, fontPicture.height() / 15));
  const int scale = std::max(1, kPictureHeight / glyph.height());
  QImage picture(glyph.width() * std::max(1, nick.length()), glyph.height(), QImage::Format_RGB32);
  picture.fill(fontPicture.colorCount() > 0 ? fontPicture.color(0) : qRgb(0, 0, 0));
  QPainter painter(&picture);
  for (int i = 0; i < nick.length(); ++i) {
    const QImage cell = preview::glyphOf(fontPicture, nick[i]);
    painter.drawImage(i * glyph.width(), 0, cell.isNull() ? placeholder(fontPicture, glyph) : cell);
  }
  painter.end();
  return widgets::nearestScaled(picture, picture.size() * scale);
}

QSize RecentItemStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                        const QWidget *widget) const {
  QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
  const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
  if (type != CT_MenuItem || !item)
    return size;
  const QPixmap picture = pictureOf(*item);
  if (picture.isNull())
    return size;
  const QSize shown = picture.deviceIndependentSize().toSize();
  return size.expandedTo(shown + QSize(3 * kMargin, kMargin));
}

void RecentItemStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const {
  const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
  const QPixmap picture = item && element == CE_MenuItem ? pictureOf(*item) : QPixmap();
  if (picture.isNull())
    return QProxyStyle::drawControl(element, option, painter, widget);
  // The item's background and its highlight, then the picture in place of icon and text.
  QStyleOptionMenuItem empty(*item);
  empty.icon = QIcon();
  empty.text.clear();
  QProxyStyle::drawControl(element, &empty, painter, widget);
  // Each of the picture's pixels a whole block of device pixels, the largest the screen's scaling
  // gives without a fraction.
  const double ratio = widget ? widget->devicePixelRatioF() : 1;
  const QImage image = picture.toImage();
  const QImage drawn = widgets::nearestScaled(image, image.size() * widgets::wholeDevicePixels(1, ratio));
  const QSize shown = picture.deviceIndependentSize().toSize();
  const QPoint at(item->rect.left() + 2 * kMargin, item->rect.center().y() - shown.height() / 2 + 1);
  widgets::drawOnDevicePixels(*painter, at, drawn);
}

} // namespace app
