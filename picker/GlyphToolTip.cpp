// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/GlyphToolTip.h"

#include "charset/CharsetLayout.h"
#include "charset/FunKeys.h"
#include "charset/GlyphNames.h"
#include "widgets/Translated.h"
#include "widgets/WholePixels.h"

#include <QBuffer>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace picker {

namespace {

// About this many pixels a side, at a whole-number scale of the glyph.
constexpr int kEnlarged = 6 * charset::kCellSize;

// The glyph as an inline PNG: the tooltip is rich text, and rich text reads data URLs.
QString enlargedGlyph(const QImage &picture, charset::Cell cell, double ratio) {
  if (picture.isNull())
    return QString();
  // The picture may come at another size than the shipped one; its grid is still 16 x 15.
  const int w = picture.width() / charset::kColumns;
  const int h = picture.height() / charset::kRows;
  // Device pixels: the tooltip shows the picture at its logical size, so a scale whose size is
  // a whole number of logical pixels is drawn without a fraction.
  const int side = std::max(1, std::max(w, h));
  int scale = std::max(1, int(std::ceil(kEnlarged * ratio / side)));
  for (int more = 0; more < 4; ++more)
    if (std::abs(w * (scale + more) / ratio - std::round(w * (scale + more) / ratio)) < 1e-6 &&
        std::abs(h * (scale + more) / ratio - std::round(h * (scale + more) / ratio)) < 1e-6) {
      scale += more;
      break;
    }
  const QImage glyph =
      widgets::nearestScaled(picture.copy(cell.column * w, cell.row * h, w, h), {w * scale, h * scale});
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  glyph.save(&buffer, "PNG");
  return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
      .arg(QString::fromLatin1(png.toBase64()))
      .arg(int(std::lround(glyph.width() / ratio)))
      .arg(int(std::lround(glyph.height() / ratio)));
}

QString escaped(const std::string &text) { return QString::fromStdString(text).toHtmlEscaped(); }

} // namespace

QString glyphToolTip(const QImage &picture, charset::Cell cell, std::uint8_t code, const QString &warning, double ratio,
                     const QString &fontSource) {
  QString words =
      QStringLiteral("<b>%1</b><br>%2")
          .arg(escaped(charset::glyphDescription(code)), widgets::translated(charset::codeLabel(code)).toHtmlEscaped());
  if (const auto key = charset::funKeyHint(code))
    words += QStringLiteral("<br>%1").arg(widgets::translated(*key).toHtmlEscaped());
  if (!warning.isEmpty())
    words += QStringLiteral("<br>%1").arg(warning.toHtmlEscaped());
  if (!fontSource.isEmpty())
    words += QStringLiteral("<br><i>%1</i>")
                 .arg(QCoreApplication::translate("picker", "Font: %1").arg(fontSource).toHtmlEscaped());
  return QStringLiteral("<table><tr><td>%1</td><td style=\"vertical-align: middle\">%2</td></tr></table>")
      .arg(enlargedGlyph(picture, cell, ratio), words);
}

} // namespace picker
