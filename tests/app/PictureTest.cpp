// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphTable.h"
#include "picker/CharsetPicture.h"
#include "settings/EngineChoice.h"
#include "support/GlyphnickRun.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

using namespace testing_support;
using charset::Cell;

namespace {

// Each test starts the program, keeps the picture as its own class for cellRect, hoveredCell and
// focusCell, and waits for the window's focus to settle; centre, toolTipAt and press then drive it
// as the pointer and keyboard would.
class Picture : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    charset = qobject_cast<picker::CharsetPicture *>(ui->picture());
    ASSERT_NE(charset, nullptr);
    // Keys go to the focus widget, which the window has only once it is active.
    ASSERT_NE(settledFocus(program->Form1.get()), nullptr);
  }
  // Centre of a cell in the picture's own coordinates; tooltips, pointer moves and accessible
  // rectangles are all checked against it.
  QPoint centre(Cell cell) const { return charset->cellRect(cell).center(); }

  // What the pointer resting on a cell brings up.
  QString toolTipAt(Cell cell) {
    // Any tooltip left from an earlier call is hidden and awaited gone first, so the visibility
    // read below belongs to this cell; with no tooltip the result is empty.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // The help event carries both the local and the global position, as one from a hovering
    // pointer would, and sendEvent delivers it at once.
    QHelpEvent help(QEvent::ToolTip, centre(cell), charset->mapToGlobal(centre(cell)));
    QApplication::sendEvent(charset, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  // Keys as the player presses them, into whatever has the focus.
  void press(const std::vector<Qt::Key> &keys) {
    // Each key goes to whatever has the focus at that moment, so after a Tab that moves the focus
    // the later keys reach the new widget.
    for (Qt::Key key : keys)
      keyIntoFocus(key);
  }

  picker::CharsetPicture *charset = nullptr;
};

// The enlarged glyph inside a tooltip.
QImage imageIn(const QString &toolTip) {
  // Takes the first base64 PNG data URI from the tooltip's HTML; when there is none, the null
  // image returned fails the 48 by 48 size check.
  const auto match = QRegularExpression("data:image/png;base64,([A-Za-z0-9+/=]+)").match(toolTip);
  return match.hasMatch() ? QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG") : QImage();
}

TEST_F(Picture, TheToolTipSaysWhatAGlyphIsAndShowsItLarge) {
  struct Case {
    Cell cell;
    const char *name;
    const char *code;
  };
  const std::vector<Case> cases = {
      {{1, 2}, "A", "code 65 (0x41)"},
      {{1, 9}, "brown-red Q", "code 209 (0xD1)"},
      {{7, 12}, "gold 7", "code 153 (0x99)"},
      {{4, 14}, "red LED", "code 135 (0x87)"},
      {{3, 13}, "slider, left end", "code 128 (0x80)"},
  };
  // The picture is read once, so every enlarged pixel is compared with the same source image.
  const QImage shown = charset->picture();
  for (const auto &c : cases) {
    const QString tip = toolTipAt(c.cell);
    EXPECT_TRUE(tip.contains(QString("<b>%1</b>").arg(c.name))) << c.name << ": " << tip.toStdString();
    EXPECT_TRUE(tip.contains(c.code)) << c.name;
    EXPECT_FALSE(tip.contains("cannot be saved")) << c.name;
    // Six screen pixels to a glyph pixel, each a copy of the picture's pixel: never smoothed.
    const QImage large = imageIn(tip).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(large.size(), QSize(48, 48)) << c.name;
    // Tooltip pixel (x, y) must equal picture pixel (8 × column + x / 6, 8 × row + y / 6); for
    // cell {1, 2}, x = 13 and y = 47 come from picture pixel (10, 23).
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(large.pixel(x, y), shown.pixel(8 * c.cell.column + x / 6, 8 * c.cell.row + y / 6))
            << c.name << " at " << x << "," << y;
  }
  // The double quote carries a warning already under the family chosen at start.
  EXPECT_TRUE(toolTipAt({2, 0}).contains("double quote"));
  EXPECT_TRUE(toolTipAt({2, 0}).contains("A nick holding it cannot be saved for NetQuake."));
  // A background cell and the last cell, {15, 14}, bring up no tooltip at all.
  EXPECT_EQ(toolTipAt({12, 12}), "") << "a background cell has nothing to tell";
  EXPECT_EQ(toolTipAt({15, 14}), "");
}

// ezQuake's players find their Ctrl keys on the glyphs, those Glyphnick keeps for a command too,
// and every tooltip ends with the font shown.
TEST_F(Picture, TheToolTipNamesTheGlyphsEzQuakeKeyAndTheFont) {
  struct Case {
    Cell cell;
    const char *line;
  };
  // Two cells get a Ctrl key that the client named in the tooltip uses, and two get one this
  // window keeps for its own zoom commands.
  const std::vector<Case> cases = {
      {{7, 12}, "Ctrl+7 types it, as in ezQuake"},
      {{0, 12}, "ezQuake's Ctrl+0; here Ctrl+0 is Actual Size"},
      {{4, 14}, "Ctrl+R types it, as in ezQuake"},
      {{4, 13}, "ezQuake's Ctrl+=; here Ctrl+= is Zoom In"},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(toolTipAt(c.cell).contains(c.line)) << c.line << ": " << toolTipAt(c.cell).toStdString();
  // A's tooltip has no Ctrl line, but it still ends with the font line.
  EXPECT_FALSE(toolTipAt({1, 2}).contains("ezQuake")) << "A has no Ctrl key";
  EXPECT_TRUE(toolTipAt({1, 2}).contains("Font: Glyphnick's own, tilk.bmp")) << toolTipAt({1, 2}).toStdString();
}

TEST_F(Picture, TheToolTipWarnsOfWhatTheChosenFamilyRefuses) {
  EXPECT_FALSE(toolTipAt({12, 3}).contains("cannot be saved")) << "NetQuake carries a backslash";
  // QuakeWorld chosen in Options: its clients refuse the backslash and code 11 as well.
  settings::storeFamily(engine::Family::QuakeWorld);
  // Options is opened and closed after the family is stored; the zero timer runs inside the
  // dialog's modal loop and closes it, so the click returns and the tooltips below are read under
  // the new family.
  QTimer::singleShot(0, [] {
    if (QWidget *dialog = QApplication::activeModalWidget())
      dialog->close();
  });
  ui->click("Options");
  // The backslash, the code-11 cell and the double quote must each warn under the new family.
  for (Cell cell : {Cell{12, 3}, Cell{10, 13}, Cell{2, 0}})
    EXPECT_TRUE(toolTipAt(cell).contains("A nick holding it cannot be saved for QuakeWorld."))
        << cell.column << "," << cell.row;
  EXPECT_FALSE(toolTipAt({1, 2}).contains("cannot be saved"));
}

TEST_F(Picture, ThePointerOutlinesOnlyCellsWithACodeAndRepaintsOnlyTheCellsItLeavesAndEnters) {
  QRegion painted;
  // Adds up the region of every paint event while installed and returns false, so painting itself
  // goes on.
  struct PaintSpy : QObject {
    QRegion &region;
    explicit PaintSpy(QRegion &r) : region(r) {}
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() == QEvent::Paint)
        region += static_cast<QPaintEvent *>(event)->region();
      return false;
    }
  } spy(painted);
  // The hovered cell's outline is drawn in the palette's HighlightedText colour, tested at the
  // cell's bottom-left pixel.
  const QColor outline = charset->palette().color(QPalette::HighlightedText);

  QTest::mouseMove(charset, centre({1, 2}));
  // Hover state changes only once the move event is processed, hence the wait.
  ASSERT_TRUE(QTest::qWaitFor([&] { return charset->hoveredCell().has_value(); }, 2000));
  EXPECT_EQ(charset->hoveredCell()->column, 1);
  EXPECT_EQ(charset->hoveredCell()->row, 2);
  EXPECT_EQ(charset->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(charset->grab().toImage().pixelColor(charset->cellRect({1, 2}).bottomLeft()), outline);

  // The spy goes in only after the first hover has settled, so it measures just the move from {1,
  // 2} to {2, 3}.
  charset->installEventFilter(&spy);
  QTest::mouseMove(charset, centre({2, 3}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !painted.isEmpty(); }, 2000));
  // Paint events still queued after the first one are processed before the spy comes off.
  QApplication::processEvents();
  charset->removeEventFilter(&spy);
  EXPECT_FALSE(painted.isEmpty());
  // Subtracting both cells' rectangles must leave nothing: no repaint reached beyond the cell left
  // and the cell entered.
  EXPECT_TRUE((painted - QRegion(charset->cellRect({1, 2})) - QRegion(charset->cellRect({2, 3}))).isEmpty())
      << "painted beyond the two cells: " << painted.boundingRect().width() << "x" << painted.boundingRect().height();

  // Over a background cell nothing is hovered, the pointing cursor goes, and neither that cell nor
  // the one just left keeps an outline.
  QTest::mouseMove(charset, centre({12, 12}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !charset->hoveredCell(); }, 2000));
  EXPECT_NE(charset->cursor().shape(), Qt::PointingHandCursor);
  const QImage after = charset->grab().toImage();
  EXPECT_NE(after.pixelColor(charset->cellRect({12, 12}).bottomLeft()), outline);
  EXPECT_NE(after.pixelColor(charset->cellRect({2, 3}).bottomLeft()), outline);
}

// Tab runs picture, strip, Save; from BackSpace it wraps back to the picture, which also has the
// focus at start.
TEST_F(Picture, ComesFirstInTheTabOrder) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == charset; }, 5000))
      << "the picture has the focus at start-up";
  QTest::keyClick(charset, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), program->Form1->findChild<QWidget *>("strip"));
  keyIntoFocus(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), ui->button("Save"));
  ui->button("BackSpace")->setFocus();
  keyIntoFocus(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), charset);
}

// Each case starts from {0, 0}; Down, Down, Right reaches {1, 2}, Left and Up hold at {0, 0}, and
// in row 13 Right stops at column 12, so the last Return picks it twice.
TEST_F(Picture, KeysPickAsClicksDo) {
  using K = Qt::Key;
  struct Case {
    const char *what;
    std::vector<Qt::Key> keys;
    std::vector<Cell> picked; // in nick order
  };
  // In the last case End, PageDown and three Ups land on {15, 11}; each Down then goes to the
  // row's last cell with a code, {9, 12}, {12, 13}, {6, 14}, and PageUp returns to {15, 0}, so
  // column 15 is remembered across the shorter rows.
  const std::vector<Case> cases = {
      {"letters and Enter", {K::Key_Down, K::Key_Down, K::Key_Right, K::Key_Return}, {{1, 2}}},
      {"Space picks", {K::Key_Right, K::Key_Right, K::Key_Space}, {{2, 0}}},
      {"the edge holds", {K::Key_Left, K::Key_Up, K::Key_Enter}, {{0, 0}}},
      {"brown-red",
       {K::Key_PageDown, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_End, K::Key_Return, K::Key_Up, K::Key_Home,
        K::Key_Return},
       {{15, 11}, {0, 10}}},
      {"gold digits",
       {K::Key_PageDown, K::Key_Up, K::Key_Up, K::Key_Return, K::Key_End, K::Key_Right, K::Key_Return},
       {{0, 12}, {9, 12}}},
      {"every symbol of row 13",
       {K::Key_PageDown, K::Key_Up,    K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right,
        K::Key_Return,   K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right,
        K::Key_Return,   K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right,
        K::Key_Return,   K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right,
        K::Key_Return,   K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return},
       {{0, 13},
        {1, 13},
        {2, 13},
        {3, 13},
        {4, 13},
        {5, 13},
        {6, 13},
        {7, 13},
        {8, 13},
        {9, 13},
        {10, 13},
        {11, 13},
        {12, 13},
        {12, 13}}},
      {"every symbol of row 14",
       {K::Key_PageDown, K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right,
        K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return, K::Key_Right, K::Key_Return,
        K::Key_Right, K::Key_Return},
       {{0, 14}, {1, 14}, {2, 14}, {3, 14}, {4, 14}, {5, 14}, {6, 14}, {6, 14}}},
      {"down the last column keeps to it",
       {K::Key_End, K::Key_PageDown, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Return, K::Key_Down, K::Key_Return,
        K::Key_Down, K::Key_Return, K::Key_Down, K::Key_Return, K::Key_PageUp, K::Key_Return},
       {{15, 11}, {9, 12}, {12, 13}, {6, 14}, {15, 0}}},
  };
  for (const auto &c : cases) {
    ui->click("Errase");
    // Clicking Errase can take the focus to its button, so the focus is put back on the picture
    // before any key.
    charset->setFocus(Qt::TabFocusReason);
    press({Qt::Key_PageUp, Qt::Key_Home}); // from the first cell
    press(c.keys);
    std::string expected;
    for (const Cell &cell : c.picked)
      expected.push_back(static_cast<char>(*charset::CellCode(cell.column, cell.row)));
    EXPECT_EQ(nick(), expected) << c.what;
    for (int k = 1; k <= 15; ++k) {
      const std::size_t i = std::size_t(k - 1);
      EXPECT_EQ(ui->cellIndices(k),
                i < c.picked.size() ? fixtureGlyph(c.picked[i].column, c.picked[i].row) : kBlankGlyph)
          << c.what << ", cell " << k;
    }
    // The scratch glyph is the one picked last.
    EXPECT_EQ(scratchPixels(), fixtureGlyph(c.picked.back().column, c.picked.back().row)) << c.what;
  }
  EXPECT_TRUE(boxes.texts().isEmpty());
}

// A click and a key end in the one signal the window picks from; only a click chooses a cell
// without a code (Picking: it adds nothing).
TEST_F(Picture, ClicksAndKeysChooseThroughOneSignal) {
  // The spy records each activated emission with its Cell argument, whether a click or a key
  // caused it.
  QSignalSpy chosen(charset, &picker::CharsetPicture::activated);
  ui->clickCell(5, 7);
  QTest::keyClick(charset, Qt::Key_Right);
  QTest::keyClick(charset, Qt::Key_Return);
  // The background click is signalled too but adds nothing, so the nick holds only the codes of
  // {5, 7} and {6, 7}.
  ui->clickCell(12, 12);
  std::vector<std::pair<int, int>> cells;
  for (const QList<QVariant> &signal : chosen)
    cells.emplace_back(signal.at(0).value<Cell>().column, signal.at(0).value<Cell>().row);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{5, 7}, {6, 7}, {12, 12}}));
  EXPECT_EQ(nick(), "\xB5\xB6");
}

TEST_F(Picture, EnterAfterAClickPicksTheSameGlyphAgain) {
  ui->markStatus();
  // A click moves both the focus cell and the keyboard focus to the picture, so Return repeats the
  // clicked glyph.
  ui->clickCell(5, 7);
  EXPECT_EQ(QApplication::focusWidget(), charset);
  QTest::keyClick(charset, Qt::Key_Return);
  EXPECT_EQ(nick(), "\xB5\xB5");
  EXPECT_EQ(ui->cellIndices(2), fixtureGlyph(5, 7));
  EXPECT_EQ(ui->status(), "");
  // A click on a background cell leaves the focus cell where it was.
  ui->clickCell(12, 12);
  // Space picks {5, 7} a third time, since the background click left the focus cell there.
  QTest::keyClick(charset, Qt::Key_Space);
  EXPECT_EQ(nick(), "\xB5\xB5\xB5");
}

TEST_F(Picture, AKeyPickFailsAsAClickDoes) {
  charset->setFocus(Qt::TabFocusReason);
  // Down, Down, Right, Return picks {1, 2}, giving "A", while tilk2.bmp still exists.
  press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return});
  std::filesystem::remove("tilk2.bmp");
  ui->markStatus();
  charset->setFocus(Qt::TabFocusReason);
  // The key pick of {2, 2} now fails as a click would: a "File not found." box, cell 2 blank and
  // the nick still "A".
  press({Qt::Key_Right, Qt::Key_Return});
  EXPECT_EQ(boxes.texts(), QStringList{"File not found."});
  EXPECT_EQ(nick(), "A");
  EXPECT_EQ(ui->cellIndices(2), kBlankGlyph);
  EXPECT_EQ(ui->status(), "") << "a pick empties the status line, as a click does";
}

TEST_F(Picture, TypedCharactersAndShortcutsGoOnToTheMainWindow) {
  struct KeySpy : QObject {
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override {
      // Only key presses count, and lone Shift and Control presses are left out, so the list holds
      // just the keys meant.
      const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
      if (key && key != Qt::Key_Shift && key != Qt::Key_Control)
        keys << key;
      return false;
    }
  } spy;
  program->Form1->installEventFilter(&spy);
  charset->setFocus(Qt::TabFocusReason);
  QTest::keyClick(charset, Qt::Key_H, Qt::ShiftModifier);
  QTest::keyClick(charset, Qt::Key_I);
  QTest::keyClick(charset, Qt::Key_Right, Qt::ControlModifier);
  program->Form1->removeEventFilter(&spy);
  // Letters and Ctrl+Right pass through the picture to the main window instead of being taken by
  // it.
  EXPECT_EQ(spy.keys, (QList<int>{Qt::Key_H, Qt::Key_I, Qt::Key_Right}));
  EXPECT_EQ(charset->focusCell().column, 0) << "Ctrl+Right is not the picture's";
}

// The table is 15 rows by 16 columns, so 240 cells; cellAt takes the row first, while Cell and
// centre take the column first.
TEST_F(Picture, AssistiveTechnologySeesATableOfNamedGlyphs) {
  QAccessibleInterface *table = QAccessible::queryAccessibleInterface(charset);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Character set");
  QAccessibleTableInterface *grid = table->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 15);
  EXPECT_EQ(grid->columnCount(), 16);
  EXPECT_EQ(table->childCount(), 240);

  struct Case {
    int row, column;
    const char *name;
    const char *description;
  };
  const std::vector<Case> cases = {
      {9, 1, "brown-red Q", "code 209 (0xD1)"},
      {12, 7, "gold 7", "code 153 (0x99)"},
      {13, 3, "slider, left end", "code 128 (0x80)"},
      {0, 2, "double quote", "code 34 (0x22). A nick holding it cannot be saved for NetQuake."},
  };
  for (const auto &c : cases) {
    QAccessibleInterface *cell = grid->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr) << c.name;
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name);
    EXPECT_EQ(cell->text(QAccessible::Description), c.description);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(table->child(table->indexOfChild(cell)), cell) << c.name;
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
    // Accessible rectangles are in global coordinates, hence the cell centre mapped with
    // mapToGlobal.
    EXPECT_EQ(cell->rect().center(), charset->mapToGlobal(centre({c.column, c.row})));
    EXPECT_FALSE(cell->state().disabled);
  }
  // A cell without a code has no name, is disabled and offers no action.
  QAccessibleInterface *background = grid->cellAt(12, 12);
  EXPECT_EQ(background->text(QAccessible::Name), "");
  EXPECT_TRUE(background->state().disabled);
  EXPECT_TRUE(background->actionInterface()->actionNames().isEmpty());

  // The focus cell is the focus child, and follows the keys.
  charset->setFocus(Qt::TabFocusReason);
  // PageDown reaches row 14 and End its last cell with a code, column 6 by the row-14 case above;
  // Left then gives column 5.
  press({Qt::Key_PageDown, Qt::Key_End});
  QAccessibleInterface *focused = table->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), "blue LED");
  EXPECT_TRUE(focused->state().focused);
  // The focus cell is the only one reported selected.
  EXPECT_EQ(grid->selectedCells(), QList<QAccessibleInterface *>{focused});
  press({Qt::Key_Left});
  EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "yellow LED");
  // The interface fetched earlier stays usable and reports that the focus has moved away.
  EXPECT_FALSE(focused->state().focused);

  // Pressing a cell picks it as a click does.
  grid->cellAt(2, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(nick(), "A");
  EXPECT_EQ(ui->cellIndices(1), fixtureGlyph(1, 2));
}

} // namespace
