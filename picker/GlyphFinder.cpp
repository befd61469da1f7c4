// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/GlyphFinder.h"

#include "charset/GlyphNames.h"
#include "charset/GlyphSearch.h"
#include "picker/CharsetPicture.h"
#include "widgets/Translated.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

namespace picker {

namespace {
// The cells the field lies over: row 14 from column 7 on holds no glyph.
constexpr charset::Cell kFirstCovered{7, 14};
// The rectangles of these two cells, united, span row 14 from column 7 to column 15; place lays
// the field over that span.
constexpr charset::Cell kLastCovered{15, 14};
// The longest glyph name is a few words: a paste of more is cut here, as the search would be slow.
constexpr int kLongestSearch = 64;
// What the status line echoes of a search that found nothing.
constexpr qsizetype kLongestEcho = 24;
} // namespace

// The field's parent is the picture's parent, so it is a sibling placed in the parent's
// coordinates, which is why place adds picture_->pos(). It starts hidden, and every change of text
// searches again. The event filter lets it follow the picture's moves and resizes.
GlyphFinder::GlyphFinder(CharsetPicture *picture) : QLineEdit(picture->parentWidget()), picture_(picture) {
  setObjectName(QStringLiteral("findField"));
  setAccessibleName(tr("Find a glyph"));
  setPlaceholderText(tr("Find: name, code or character"));
  setToolTip(tr("A name (gold 7, led, brown-red q), a code (209, 0xD1) or a character; Up and Down "
                "choose, Return puts it in, Escape leaves"));
  setMaxLength(kLongestSearch);
  hide();
  connect(this, &QLineEdit::textChanged, this, &GlyphFinder::search);
  picture_->installEventFilter(this);
}

// It is placed before it is shown so it first appears in the right spot. The final search outlines
// matches for the text left over from last time.
void GlyphFinder::start() {
  place();
  show();
  raise();
  setFocus(Qt::ShortcutFocusReason);
  selectAll();
  search();
}

// An empty FoundCells clears the outlines on the picture.
void GlyphFinder::leave() {
  hide();
  picture_->showFound({});
}

void GlyphFinder::place() {
  const QRect covered = picture_->cellRect(kFirstCovered) | picture_->cellRect(kLastCovered);
  // The field is at least one text line plus 4 pixels high, so it stays usable when the cells are
  // drawn small.
  const int height = std::max(covered.height(), fontMetrics().height() + 4);
  setGeometry(QRect(covered.topLeft() + picture_->pos(), QSize(covered.width(), height)));
}

// Codes that no cell stands for are dropped. A fresh FoundCells resets the chosen match to the
// first.
void GlyphFinder::search() {
  FoundCells found;
  for (std::uint8_t code : charset::findGlyphs(text().toStdU32String()))
    if (const auto cell = charset::cellOfCode(code))
      found.cells.push_back(*cell);
  picture_->showFound(std::move(found));
  tell();
}

// Blank text prompts for input. No match echoes at most 24 characters plus an ellipsis, so a
// 30-character search shows its first 24. Otherwise the status reads "chosen + 1 of count".
void GlyphFinder::tell() {
  const FoundCells &found = picture_->found();
  if (text().trimmed().isEmpty())
    return emit statusChanged(tr("Type a glyph's name, code or character"));
  if (found.cells.empty()) {
    const QString typed = text().trimmed();
    const QString echo = typed.size() > kLongestEcho ? typed.left(kLongestEcho) + QChar(0x2026) : typed;
    return emit statusChanged(tr("No glyph matches \"%1\"").arg(echo));
  }
  const charset::Cell cell = found.cells[std::size_t(found.chosen)];
  // Found cells come from cellOfCode, so CellCode gives a code back for each of them.
  const std::uint8_t code = *charset::CellCode(cell.column, cell.row);
  emit statusChanged(
      tr("%1 of %2: %3, %4: Return puts it in")
          .arg(found.chosen + 1)
          .arg(found.cells.size())
          .arg(QString::fromStdString(charset::glyphDescription(code)), widgets::translated(charset::codeLabel(code))));
}

void GlyphFinder::choose(int step) {
  FoundCells found = picture_->found();
  if (found.cells.empty())
    return;
  const int count = int(found.cells.size());
  // Wraps both ways. The inner + count undoes C++'s negative remainder: with 3 found and chosen 0,
  // a step of -1 gives ((-1 % 3) + 3) % 3 = 2.
  found.chosen = ((found.chosen + step) % count + count) % count;
  picture_->showFound(std::move(found));
  tell();
}

void GlyphFinder::putIn() {
  const FoundCells &found = picture_->found();
  // With nothing found, Return only repeats the status.
  if (found.cells.empty())
    return tell();
  picture_->activate(found.cells[std::size_t(found.chosen)]);
}

void GlyphFinder::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Down:
    return choose(1);
  case Qt::Key_Up:
    return choose(-1);
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return putIn();
  case Qt::Key_Escape:
    leave();
    emit left();
    return;
  default:
    // What the field does not take goes no further: the main window would type it into the nick.
    QLineEdit::keyPressEvent(event);
    event->accept();
  }
}

// The field is placed again only while it is visible. The base result is returned, so the
// picture's events still reach it.
bool GlyphFinder::eventFilter(QObject *watched, QEvent *event) {
  if (watched == picture_ && isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    place();
  return QLineEdit::eventFilter(watched, event);
}

} // namespace picker
