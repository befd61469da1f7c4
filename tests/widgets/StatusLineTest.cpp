// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StatusLine.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kEllipsis(QChar(0x2026));

// Too long for the line: the paths give way in the middle, the longest first, and the sentence
// around them stays whole; only when that is not enough the whole text is shortened.
TEST(StatusLine, ShortensThePathsBeforeTheSentence) {
  const QFontMetrics metrics(QApplication::font());
  const QString home = "~/.local/share/Steam/steamapps/common/Quake.";
  const QString text = "Using Quake in " + home + " Showing the game's font from id1/pak0.pak";
  const int whole = metrics.horizontalAdvance(text);
  EXPECT_EQ(widgets::fittedStatus(text, metrics, whole), text) << "a text that fits stays";
  EXPECT_EQ(widgets::fittedStatus(text, metrics, 0), text) << "no width yet: nothing to fit";

  const int width = whole - metrics.horizontalAdvance("steamapps/common/");
  const QString shown = widgets::fittedStatus(text, metrics, width);
  EXPECT_LE(metrics.horizontalAdvance(shown), width);
  EXPECT_TRUE(shown.startsWith("Using Quake in ~/.local/")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("Quake. Showing the game's font from id1/pak0.pak")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(kEllipsis));

  // Narrower than the sentence alone: the whole is shortened in the middle, still fitting.
  const int narrow = metrics.horizontalAdvance("Using Quake in ~/.local");
  const QString cut = widgets::fittedStatus(text, metrics, narrow);
  EXPECT_LE(metrics.horizontalAdvance(cut), narrow);
  EXPECT_TRUE(cut.startsWith("Using")) << cut.toStdString();
  EXPECT_TRUE(cut.contains(kEllipsis));
}

// The label follows its width: shortened with the whole text in its tooltip, whole again when
// it has the room, its own tooltip kept after the text.
TEST(StatusLine, FitsTheLabelAsItsWidthChanges) {
  QLabel label;
  label.show();
  auto *line = new widgets::StatusLine(&label);
  const QString text = "Nick saved at /a/very/long/folder/of/the/game/id1/and/the/name.cfg";
  label.resize(label.fontMetrics().horizontalAdvance(text) / 2, 20);
  line->show(text, "exec name.cfg");
  EXPECT_NE(label.text(), text);
  EXPECT_TRUE(label.text().startsWith("Nick saved at /")) << label.text().toStdString();
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
  EXPECT_EQ(label.toolTip(), text + "\nexec name.cfg");
  EXPECT_EQ(line->text(), text);

  label.resize(label.fontMetrics().horizontalAdvance(text) + 10, 20);
  EXPECT_EQ(label.text(), text);
  EXPECT_EQ(label.toolTip(), "exec name.cfg");
}

} // namespace
