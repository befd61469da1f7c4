// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CodeText.h"
#include "preview/StripView.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QMenu>
#include <functional>

using namespace testing_support;

namespace {

class Editing : public GlyphnickRun {
protected:
  // Starts the program and waits until Form1 is the active window, because the key helpers send
  // keys to the focused widget. If the window never activates, the ASSERT ends only this helper,
  // and the calling test goes on with its failure recorded.
  void startActive() {
    start();
    program->Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->Form1.get()));
  }
  // Finds the strip by its object name, so the result is null if no child is called "strip".
  preview::StripView *strip() const { return program->Form1->findChild<preview::StripView *>("strip"); }
  // Falls back to Form1 when no widget has focus, so key helpers always have a target.
  QWidget *focused() const {
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : program->Form1.get();
  }
  // Keys go where a person's keys go: to the focused control.
  void type(const QString &text) { QTest::keyClicks(focused(), text); }
  // Like `type`, this goes through `focused()`, so it tests what has focus, not one chosen widget.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(focused(), key, modifiers); }
  // Clicks the strip on the left edge of cell `position` + 1, where the cursor lands before it.
  void clickStrip(int position) {
    // Positions 0 to 14 click 2 px inside the left edge of that cell, putting the cursor before
    // it. Any position of 15 or more clicks the right edge of cell 14 instead, after the last
    // cell. For example, clickStrip(15) clicks at cellRect(14).right(), and clickStrip(1) clicks
    // at cellRect(1).left() + 2.
    const QRect cell = strip()->cellRect(std::min(position, 14));
    QTest::mouseClick(strip(), Qt::LeftButton, {}, QPoint(position < 15 ? cell.left() + 2 : cell.right(), 10));
  }
  // The strip shows the nick glyph by glyph, blank beyond it, and counts its characters.
  void expectStrip(const std::string &bytes, const std::string &what) {
    EXPECT_EQ(nick(), bytes) << what;
    // Cells are counted from 1 here: cell k shows byte k-1 of the nick, and cells past the nick's
    // length must show kBlankGlyph.
    for (int k = 1; k <= 15; ++k) {
      std::string expected = kBlankGlyph;
      if (k <= int(bytes.size())) {
        // Maps the byte to its charset column and row. The expected glyph comes from the fixture
        // picture at that place.
        const auto cell = charset::cellOfCode(std::uint8_t(bytes[std::size_t(k - 1)]));
        expected = fixtureGlyph(cell->column, cell->row);
      }
      EXPECT_EQ(ui->cellIndices(k), expected) << what << ": cell " << k;
    }
    // The counter is the byte count over 15; "Hi" gives "2/15".
    EXPECT_EQ(ui->label("counter")->text().toStdString(), std::to_string(bytes.size()) + "/15") << what;
  }
};

using Step = std::function<void()>;

TEST_F(Editing, KeySequencesGiveTheirNickAndCells) {
  // Each helper only wraps an action in a Step, capturing its arguments by value. Nothing runs
  // until the case loop calls the steps in order.
  const auto typing = [this](QString text) { return Step([this, text] { type(text); }); };
  const auto press = [this](Qt::Key k, Qt::KeyboardModifiers m = {}) { return Step([this, k, m] { key(k, m); }); };
  const auto atStrip = [this](int position) { return Step([this, position] { clickStrip(position); }); };
  const auto button = [this](const char *name) { return Step([this, name] { ui->click(name); }); };
  const auto pick = [this](int column, int row) { return Step([this, column, row] { ui->clickCell(column, row); }); };
  const auto menu = [this](const char *item) { return Step([this, item] { ui->chooseMenu("Name1", item); }); };
  // Unlike `typing`, this sends keys straight to the picture widget, checking that typing there
  // still reaches the nick.
  const auto onPicture = [this](QString text) { return Step([this, text] { QTest::keyClicks(ui->picture(), text); }); };
  // Ctrl+B toggles brown-red typing. In that case the two letters typed while it is on must give
  // bytes other than plain "Hi", and the "!" after the second toggle stays plain.
  const Step brownRed = press(Qt::Key_B, Qt::ControlModifier);
  const Step undo = press(Qt::Key_Z, Qt::ControlModifier);
  const Step redo = press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // Fifteen characters is the limit. The cases that add a 16th expect the nick unchanged, the
  // cursor where it was, and a status message.
  const QString full = "abcdefghijklmno";
  // `status` defaults to empty, which is what every case without a message expects of the status
  // line.
  struct Case {
    const char *what;
    std::vector<Step> steps;
    std::string nick;
    int cursor;
    QString status = "";
  };
  const std::vector<Case> cases = {
      {"typing Hi", {typing("Hi")}, "Hi", 2},
      {"typing Hi on the picture", {onPicture("Hi")}, "Hi", 2},
      {"a typed space", {typing("a b")}, "a b", 3},
      {"brown-red typing", {brownRed, typing("Hi"), brownRed, typing("!")}, "\xC8\xE9!", 3},
      {"insert in the middle", {typing("Hlo"), press(Qt::Key_Left), press(Qt::Key_Left), typing("el")}, "Hello", 3},
      {"a click on the strip places the cursor", {typing("Hi"), atStrip(0), typing("O")}, "OHi", 1},
      {"a pick goes in at the cursor", {typing("AC"), atStrip(1), pick(2, 2)}, "ABC", 2},
      {"Home and End", {typing("ac"), press(Qt::Key_Home), typing("x"), press(Qt::Key_End), typing("y")}, "xacy", 4},
      {"Delete after the cursor", {typing("xHi"), press(Qt::Key_Home), press(Qt::Key_Delete)}, "Hi", 0},
      {"Delete at the end", {typing("Hi"), press(Qt::Key_Delete)}, "Hi", 2},
      {"BackSpace at the cursor", {typing("Hoi"), press(Qt::Key_Left), press(Qt::Key_Backspace)}, "Hi", 1},
      {"BackSpace at the start", {typing("Hi"), press(Qt::Key_Home), press(Qt::Key_Backspace)}, "Hi", 0},
      {"the BackSpace button at the end", {typing("Hi!"), button("BackSpace")}, "Hi", 2},
      {"the 16th character", {typing(full), typing("p")}, full.toStdString(), 15, "Nick is full: 15 characters"},
      {"the 16th character in the middle",
       {typing(full), press(Qt::Key_Home), typing("p")},
       full.toStdString(),
       0,
       "Nick is full: 15 characters"},
      {"the 16th click", {typing(full), pick(1, 2)}, full.toStdString(), 15, "Nick is full: 15 characters"},
      {"Undo after Errase", {typing("Hi"), press(Qt::Key_Left), button("Errase"), undo}, "Hi", 1},
      {"Redo of Errase", {typing("Hi"), button("Errase"), undo, redo}, "", 0},
      {"Undo of BackSpace and Delete",
       {typing("abc"), press(Qt::Key_Left), press(Qt::Key_Backspace), press(Qt::Key_Delete), undo, undo},
       "abc",
       2},
      {"Undo and Redo from the menu", {typing("ab"), menu("undoItem"), menu("undoItem"), menu("redoItem")}, "a", 1},
      {"an edit ends Redo", {typing("ab"), undo, typing("c"), redo}, "ac", 2},
  };
  // Every case restarts the program, so no nick or undo history carries over. clickStrip(0) sets
  // the cursor to 0 before the steps run.
  for (const auto &c : cases) {
    startActive();
    clickStrip(0);
    for (const auto &step : c.steps)
      step();
    expectStrip(c.nick, c.what);
    EXPECT_EQ(strip()->cursorPosition(), c.cursor) << c.what;
    EXPECT_EQ(ui->status(), c.status) << c.what;
    // None of the edits may raise a message box.
    EXPECT_TRUE(boxes.texts().isEmpty()) << c.what;
  }
}

TEST_F(Editing, TheMenusShowWhatThereIsToUndoAndTheTypingColour) {
  startActive();
  auto *undo = program->Form1->findChild<QAction *>("undoItem");
  auto *redo = program->Form1->findChild<QAction *>("redoItem");
  auto *brownRed = program->Form1->findChild<QAction *>("brownRedItem");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  clickStrip(0);
  type("a");
  EXPECT_TRUE(undo->isEnabled());
  key(Qt::Key_Z, Qt::ControlModifier);
  // Undoing the only edit leaves nothing to undo, so the undo item disables as the redo item
  // enables.
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());

  EXPECT_FALSE(ui->label("typingMode")->isVisible());
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(brownRed->isChecked());
  EXPECT_TRUE(ui->label("typingMode")->isVisible());
  // The menu item and Ctrl+B share one checked state: choosing the item turns off what the
  // shortcut turned on, and the label hides with it.
  ui->chooseMenu("Name1", "brownRedItem");
  EXPECT_FALSE(brownRed->isChecked());
  EXPECT_FALSE(ui->label("typingMode")->isVisible());

  // The counter sits beside the heading, clear of it and of the strip, even at its widest.
  type("abcdefghijklmno");
  // The layout is checked only at the widest counter text; the ASSERT stops here if typing did not
  // fill the nick.
  ASSERT_EQ(ui->label("counter")->text(), "15/15");
  const QRect counter = ui->label("counter")->geometry();
  EXPECT_GT(counter.left(), ui->label("message")->geometry().right());
  // Maps the strip's origin into the counter's parent, so both right edges are compared in one
  // coordinate space.
  EXPECT_LT(counter.right(), strip()->mapTo(ui->label("counter")->parentWidget(), QPoint(0, 0)).x());
}

TEST_F(Editing, MenuItemsCarryTheirKeys) {
  startActive();
  const std::vector<std::pair<const char *, QKeySequence>> keys = {
      {"Save1", QKeySequence("Ctrl+S")},          {"Quit1", QKeySequence("Ctrl+Q")},
      {"guideItem", QKeySequence("F1")},          {"undoItem", QKeySequence("Ctrl+Z")},
      {"redoItem", QKeySequence("Ctrl+Shift+Z")}, {"brownRedItem", QKeySequence("Ctrl+B")},
      {"playItem", QKeySequence("F5")},
  };
  for (const auto &[name, sequence] : keys)
    EXPECT_EQ(program->Form1->findChild<QAction *>(name)->shortcut(), sequence) << name;
  // Menu titles must start with '&', giving each its mnemonic. Buttons must carry none, so they
  // take no Alt shortcuts.
  for (const char *menu : {"File1", "Name1", "viewMenu", "Help1"})
    EXPECT_TRUE(program->Form1->findChild<QMenu *>(menu)->title().startsWith('&')) << menu;
  for (const char *button : {"Save", "Options", "Quit", "Help", "Errase", "BackSpace"})
    EXPECT_FALSE(ui->button(button)->text().contains('&')) << button;

  key(Qt::Key_F1);
  auto *guide = program->Form1->findChild<QDialog *>("guide");
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  guide->close();
  key(Qt::Key_S, Qt::ControlModifier);
  // Ctrl+S with an empty nick refuses in the status line.
  EXPECT_EQ(ui->status(), "No nick, cannot save");
}

TEST_F(Editing, ABrokenScratchPictureKeepsNickCursorAndStripInStep) {
  const auto cases = brokenScratchPictures();
  const std::vector<std::pair<const char *, Step>> commands = {
      {"typed insert", [this] { type("C"); }},
      {"picked insert", [this] { ui->clickCell(3, 2); }},
      {"Delete", [this] { key(Qt::Key_Delete); }},
      {"BackSpace", [this] { key(Qt::Key_Backspace); }},
      {"Undo", [this] { key(Qt::Key_Z, Qt::ControlModifier); }},
      {"Redo", [this] { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
  };
  for (const auto &c : cases) {
    startActive();
    clickStrip(0);
    // Typing "ABX" then undoing leaves "AB" with a redo pending. The later redo checks this
    // history survives the failed commands.
    type("ABX");
    key(Qt::Key_Z, Qt::ControlModifier);
    clickStrip(1);
    c.breakIt();
    // Each command must raise exactly one box with the case's message and leave "AB" with the
    // cursor at 1. The cursor is set back to 1 before the next command.
    for (const auto &[command, run] : commands) {
      const auto shown = boxes.texts().size();
      run();
      const std::string what = std::string(c.what) + " " + command;
      EXPECT_EQ(boxes.texts().size(), shown + 1) << what;
      EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), c.message) << what;
      expectStrip("AB", what);
      EXPECT_EQ(strip()->cursorPosition(), 1) << what;
      clickStrip(1);
    }
    // Mended, nothing of the history was lost.
    removeFile("tilk2.bmp");
    // With the scratch picture restored, Redo gives "ABX" with the cursor at 3, so none of the
    // failed Undo or Redo presses used up the pending redo.
    writeFile("tilk2.bmp", shippedScratch());
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectStrip("ABX", std::string(c.what) + " mended");
    EXPECT_EQ(strip()->cursorPosition(), 3);
  }
}

} // namespace
