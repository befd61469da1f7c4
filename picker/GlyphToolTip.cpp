// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/GlyphToolTip.h"

#include "charset/CharsetLayout.h"
#include "charset/GlyphNames.h"

#include <QBuffer>
#include <algorithm>

namespace picker {

namespace {

// About this many pixels a side, at a whole-number scale of the glyph.
constexpr int kEnlarged = 6 * charset::kCellSize;

// The glyph as an inline PNG: the tooltip is rich text, and rich text reads data URLs.
QString enlargedGlyph(const QImage &picture, charset::Cell cell) {
  if (picture.isNull())
    return QString();
  // The picture may come at another size than the shipped one; its grid is still 16 x 15.
  const int w = picture.width() / charset::kColumns;
  const int h = picture.height() / charset::kRows;
  const int scale = std::max(1, (kEnlarged + std::max(w, h) - 1) / std::max(1, std::max(w, h)));
  const QImage glyph = picture.copy(cell.column * w, cell.row * h, w, h)
                           .scaled(w * scale, h * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  glyph.save(&buffer, "PNG");
  return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
      .arg(QString::fromLatin1(png.toBase64()))
      .arg(glyph.width())
      .arg(glyph.height());
}

QString escaped(const std::string &text) { return QString::fromStdString(text).toHtmlEscaped(); }

} // namespace

QString glyphToolTip(const QImage &picture, charset::Cell cell, std::uint8_t code, const std::string &warning) {
  QString words = QStringLiteral("<b>%1</b><br>%2")
                      .arg(escaped(charset::glyphDescription(code)), escaped(charset::codeLabel(code)));
  if (!warning.empty())
    words += QStringLiteral("<br>%1").arg(escaped(warning));
  return QStringLiteral("<table><tr><td>%1</td><td style=\"vertical-align: middle\">%2</td></tr></table>")
      .arg(enlargedGlyph(picture, cell), words);
}

} // namespace picker
