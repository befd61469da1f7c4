// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/StripView.h"
#include "support/GlyphnickRun.h"

#include <QAccessible>
#include <QApplication>
#include <functional>

using namespace testing_support;

namespace {

class StripAccessible : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    program->Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->Form1.get()));
    strip = program->Form1->findChild<preview::StripView *>("strip");
    ASSERT_NE(strip, nullptr);
    // A click at the strip's left end gives it the keyboard focus, so the typing in each test
    // lands in the strip.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(3, 10));
  }
  preview::StripView *strip = nullptr;
};

TEST_F(StripAccessible, TheNickIsATextWithItsCursor) {
  QTest::keyClicks(strip, "Hi ");
  QTest::keyClick(strip, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClicks(strip, "Q");
  ui->clickCell(0, 12); // gold 0
  ui->clickCell(8, 13); // the red triangle
  // A click on the picture takes the focus there; the player comes back to the strip.
  strip->setFocus();
  // The cursor starts after all six characters; one Left puts it at offset 5, before the triangle,
  // as checked below.
  QTest::keyClick(strip, Qt::Key_Left);

  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(strip);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Nick Preview");
  EXPECT_TRUE(accessible->state().focused);
  QAccessibleTextInterface *text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  // Six characters: the three typed in "Hi ", the Q, and one for each of the two clicked cells.
  EXPECT_EQ(text->characterCount(), 6);
  EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("Hi Q0\u25B6"));
  EXPECT_EQ(accessible->text(QAccessible::Value), QString::fromUtf8("Hi Q0\u25B6"));
  EXPECT_EQ(text->cursorPosition(), 5);
  // Each character is where its cell is on screen.
  const auto *cell2 = ui->previewCell(2);
  // Offset 1 lies in preview cell 2, so offset k is shown in cell k + 1; a point inside that cell
  // maps back to offset 1.
  EXPECT_EQ(text->characterRect(1), QRect(cell2->mapToGlobal(QPoint()), cell2->size()));
  EXPECT_EQ(text->offsetAtPoint(cell2->mapToGlobal(QPoint(8, 8))), 1);

  // Moving the cursor through the accessible interface moves the strip's own cursor, so the "a"
  // typed next goes in after "H".
  text->setCursorPosition(1);
  EXPECT_EQ(strip->cursorPosition(), 1);
  QTest::keyClicks(strip, "a");
  // The nick is compared as its stored bytes, not as the characters the accessible text shows.
  EXPECT_EQ(nick(), "H\xE1"
                    "i \xD1\x92\x8D");
}

TEST_F(StripAccessible, TheSelectionIsTheTextsSelectionBothWays) {
  QTest::keyClicks(strip, "abcd");
  QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(strip)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->selectionCount(), 0);
  QTest::keyClick(strip, Qt::Key_Left, Qt::ShiftModifier);
  // From the end of "abcd", two Shift+Left presses select offsets 2 to 4, which is "cd".
  QTest::keyClick(strip, Qt::Key_Left, Qt::ShiftModifier);
  int start = -1, end = -1;
  ASSERT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 4));
  // Selection 0 set to offsets 0 to 1 becomes the strip's selection, with the cursor left at its
  // end offset.
  text->setSelection(0, 0, 1);
  EXPECT_EQ(strip->selection(), std::make_pair(0, 1));
  EXPECT_EQ(strip->cursorPosition(), 1);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);
  // The start is given after the end; the strip keeps the selection ordered as (1, 3), so the X
  // typed next replaces "bc" and leaves "aXd".
  text->addSelection(3, 1);
  EXPECT_EQ(strip->selection(), std::make_pair(1, 3));
  QTest::keyClicks(strip, "X");
  EXPECT_EQ(nick(), "aXd");
}

// Read as a screen reader reads the window: the preview cells are not met as unnamed pictures,
// only the strip's text that holds the same characters; every control met has a name.
TEST_F(StripAccessible, TheCellsBehindTheStripAreNotMetOnTheirOwn) {
  QTest::keyClicks(strip, "ab");
  QStringList met;
  QStringList unnamed;
  // A std::function rather than a plain lambda, so the walk can call itself for each child.
  std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface *child = node->child(i);
      // An ASSERT inside the lambda returns only from this call of the walk, not from the test.
      ASSERT_NE(child, nullptr);
      // A child with no QObject behind it is recorded with an empty name.
      const QString name = child->object() ? child->object()->objectName() : QString();
      met << name;
      // Only these roles count as controls that must carry a name.
      const bool control = child->role() == QAccessible::PushButton || child->role() == QAccessible::EditableText ||
                           child->role() == QAccessible::Graphic || child->role() == QAccessible::Table;
      if (control && child->text(QAccessible::Name).isEmpty())
        unnamed << name;
      walk(child);
    }
  };
  walk(QAccessible::queryAccessibleInterface(program->Form1.get()));
  EXPECT_TRUE(met.contains("strip"));
  EXPECT_TRUE(met.contains("Varoz"));
  // Image1 to Image15 are the preview cells; none of them may show up in the tree.
  for (int k = 1; k <= 15; ++k)
    EXPECT_FALSE(met.contains(QStringLiteral("Image%1").arg(k))) << k;
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(' ').toStdString();
}

} // namespace
