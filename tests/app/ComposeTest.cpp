// SPDX-License-Identifier: GPL-3.0-or-later
// Composing as a Quake player does: ezQuake's Ctrl and Alt keys, a selection in the strip, the
// Name menu's colours and brackets, and finding a glyph by name, all through the real widgets.
#include "charset/CellCode.h"
#include "picker/CharsetPicture.h"
#include "picker/GlyphFinder.h"
#include "preview/StripView.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace testing_support;

namespace {

// Drives a started program through its real widgets. Keys go to whatever has focus, so every
// helper relies on focus being where a user's would be.
class Compose : public GlyphnickRun {
protected:
  // Fails at once unless settledFocus finds a focused widget. Without one, the keys below would
  // reach no control.
  void startActive() {
    start();
    ASSERT_NE(settledFocus(program->Form1.get()), nullptr);
  }
  preview::StripView *strip() const { return program->Form1->findChild<preview::StripView *>("strip"); }
  picker::CharsetPicture *picture() const { return qobject_cast<picker::CharsetPicture *>(ui->picture()); }
  QLineEdit *findField() const { return program->Form1->findChild<QLineEdit *>("findField"); }
  QWidget *focused() const {
    // With nothing focused, the form takes the key, so no key is sent to null.
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : program->Form1.get();
  }
  // Keys go where a person's keys go: to the focused control.
  void type(const QString &text) { QTest::keyClicks(focused(), text); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(focused(), key, modifiers); }
  void ctrl(Qt::Key k) { key(k, Qt::ControlModifier); }
  void ctrlShift(Qt::Key k) { key(k, Qt::ControlModifier | Qt::ShiftModifier); }
  nick::Range selection() const { return program->Form1->strip().editor().selection(); }
  // The left edge of cell `position` + 1 in the strip, where a click puts the cursor before it.
  QPoint stripPoint(int position) const {
    // Cells run from 0 to 14. Position 15, after the last cell, has none of its own and takes cell
    // 14's right edge. Any other position lies two pixels inside its cell's left edge.
    const QRect cell = strip()->cellRect(std::min(position, 14));
    return QPoint(position < 15 ? cell.left() + 2 : cell.right(), cell.center().y());
  }
  // A press on one cell boundary, a drag to another, and the release there.
  void dragOverStrip(int from, int to) {
    QTest::mousePress(strip(), Qt::LeftButton, {}, stripPoint(from));
    const QPoint end = stripPoint(to);
    // Built by hand so that the move carries the left button as held: buttons is LeftButton while
    // button is NoButton, as for any move.
    QMouseEvent move(QEvent::MouseMove, end, strip()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip(), &move);
    QTest::mouseRelease(strip(), Qt::LeftButton, {}, end);
  }
  // Opens Name, then its submenu, and clicks the item named `item` there.
  void chooseInSubmenu(const char *submenu, const char *item) {
    // Matched by object name, not by the item's text.
    ui->chooseInSubmenu("Name1", submenu,
                        [item](const QAction &action) { return action.objectName() == QLatin1String(item); });
  }
  static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

// The whole way from typed keys to the script on disk, as a player would go it.
TEST_F(Compose, TypedRecolouredAndFoundGlyphsAreSavedAsComposed) {
  // The game folder must exist before start, for Save to write id1/clan.cfg in it.
  makeGameFolder();
  startActive();
  type("ab");
  ctrl(Qt::Key_5);
  // Ctrl+A selects all three glyphs. Brown-red over them changes a and b only, and the gold 5
  // stays, as the saved bytes show.
  ctrl(Qt::Key_A);
  ctrlShift(Qt::Key_B);
  // End clears the selection, so the found glyph is added after it rather than replacing it.
  key(Qt::Key_End);
  ctrl(Qt::Key_F);
  ASSERT_TRUE(findField()->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), findField());
  type("gold 7");
  key(Qt::Key_Return);
  key(Qt::Key_Escape);
  EXPECT_FALSE(findField()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), strip());

  bool saved = false;
  // The handler is set before Ctrl+S opens the modal dialog. saved is true only if Ok closed the
  // dialog.
  whenModalShown([&](QWidget *dialog) {
    auto *edit = dialog->findChild<QLineEdit *>("Edit1");
    ASSERT_NE(edit, nullptr);
    // The proposed name is cleared first, so only clan.cfg is typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, "clan.cfg");
    QTest::mouseClick(dialog->findChild<QPushButton *>("Ok"), Qt::LeftButton);
    saved = !dialog->isVisible();
  });
  ctrl(Qt::Key_S);
  ASSERT_TRUE(saved);
  // Brown-red a and b, gold 5 and gold 7.
  EXPECT_EQ(readFile(gameDir + "/id1/clan.cfg"), "name \"\xE1\xE2\x97\x99\"\r\n");
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Compose, CtrlKeysTypeEzQuakesGlyphsAndAltTheBrownRedOnes) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint8_t code;
  };
  const Qt::KeyboardModifiers ctrlKey = Qt::ControlModifier;
  // Two runs, each from a fresh start: "x", 11 keys and "x" make 13 glyphs, and the second run 9.
  // One run of all 18 keys would pass the 15 a nick holds.
  const std::vector<std::vector<Case>> runs = {
      {{Qt::Key_1, ctrlKey, 147},
       {Qt::Key_9, ctrlKey, 155},
       {Qt::Key_BracketLeft, ctrlKey, 144},
       {Qt::Key_BracketRight, ctrlKey, 145},
       {Qt::Key_G, ctrlKey, 134},
       {Qt::Key_R, ctrlKey, 135},
       {Qt::Key_W, ctrlKey, 132},
       {Qt::Key_ParenLeft, ctrlKey, 128},
       {Qt::Key_ParenRight, ctrlKey, 130},
       {Qt::Key_Less, ctrlKey, 157},
       {Qt::Key_Greater, ctrlKey, 159}},
      {{Qt::Key_Comma, ctrlKey, 28},
       {Qt::Key_Period, ctrlKey, 28},
       {Qt::Key_C, ctrlKey | Qt::ShiftModifier, 141},
       {Qt::Key_Q, Qt::AltModifier, 241},
       {Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, 209},
       {Qt::Key_5, Qt::AltModifier, 181},
       {Qt::Key_Space, Qt::AltModifier, 160}},
  };
  for (const auto &run : runs) {
    startActive();
    type("x");
    std::string expected = "x";
    for (const Case &c : run) {
      key(c.key, c.modifiers);
      // Each key adds one byte, so expected grows by one per case. Ctrl+Comma and Ctrl+Period give
      // the same code.
      expected += char(c.code);
      EXPECT_EQ(nick(), expected) << "key " << c.key;
    }
    // One Alt key is brown-red for that key only.
    type("x");
    EXPECT_EQ(nick(), expected + "x");
  }
}

TEST_F(Compose, KeysKeptForCommandsDoTheirCommandWhereverTheFocusIs) {
  startActive();
  type("ab");
  ctrl(Qt::Key_A);
  // The nick unchanged shows no glyph was typed for the key.
  EXPECT_EQ(nick(), "ab") << "Ctrl+A selects all";
  EXPECT_EQ(selection(), (nick::Range{0, 2}));
  ctrlShift(Qt::Key_B);
  EXPECT_EQ(nick(), "\xE1\xE2") << "Ctrl+Shift+B is Colour > Brown-red";
  key(Qt::Key_End);
  // Ctrl+B turns brown-red typing on before c and off after it.
  ctrl(Qt::Key_B);
  type("c");
  ctrl(Qt::Key_B);
  EXPECT_EQ(nick(), "\xE1\xE2\xE3") << "Ctrl+B is brown-red typing";
  // The menus' underlined letters open them.
  key(Qt::Key_N, Qt::AltModifier);
  auto *nameMenu = program->Form1->findChild<QMenu *>("Name1");
  // qWaitFor polls for up to 2000 ms, as the menu may show after the key event returns.
  EXPECT_TRUE(QTest::qWaitFor([nameMenu] { return nameMenu->isVisible(); }, 2000));
  nameMenu->close();
  // Opening the menu typed no glyph.
  EXPECT_EQ(nick(), "\xE1\xE2\xE3");
  strip()->setFocus(Qt::OtherFocusReason);

  // The View menu's keys zoom from the strip too, where ezQuake would type its glyphs; a command
  // that cannot run (Actual Size at the default scale) leaves its key doing nothing.
  const auto item = [this](const char *name) { return program->Form1->findChild<QAction *>(name); };
  QSignalSpy zoomedIn(item("zoomInItem"), &QAction::triggered);
  QSignalSpy zoomedOut(item("zoomOutItem"), &QAction::triggered);
  QSignalSpy actualSize(item("actualSizeItem"), &QAction::triggered);
  // Focus is put back on the strip and checked before every key. Of the two Ctrl+0 presses, one
  // triggers nothing, giving the counts below.
  for (Qt::Key k : {Qt::Key_Minus, Qt::Key_0, Qt::Key_0, Qt::Key_Minus, Qt::Key_Equal}) {
    strip()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), strip());
    ctrl(k);
  }
  EXPECT_EQ(zoomedOut.count(), 2);
  EXPECT_EQ(actualSize.count(), 1) << "once at 2x; at the default scale it is disabled";
  EXPECT_EQ(zoomedIn.count(), 1);
  EXPECT_EQ(nick(), "\xE1\xE2\xE3") << "a View key typed a glyph";

  // Ctrl+Y is Redo where the system's programs take it so (Windows); elsewhere ezQuake's yellow LED.
  strip()->setFocus(Qt::OtherFocusReason);
  // Read from the action's shortcuts, so the test holds on every platform.
  const bool redoKey = item("redoItem")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
  // Undoes the brown-red c.
  ctrl(Qt::Key_Z);
  EXPECT_EQ(nick(), "\xE1\xE2");
  ctrl(Qt::Key_Y);
  EXPECT_EQ(nick(), redoKey ? std::string("\xE1\xE2\xE3") : std::string("\xE1\xE2\x88"));
  // Nothing is left to redo either way: either Redo just ran, or the yellow-LED glyph was an edit
  // that ended the redo.
  ctrlShift(Qt::Key_Z);
  EXPECT_EQ(nick(), redoKey ? std::string("\xE1\xE2\xE3") : std::string("\xE1\xE2\x88"))
      << "nothing to redo after an edit, or after redoing";
}

TEST_F(Compose, ASelectionIsMadeByShiftKeysADragAndSelectAll) {
  startActive();
  type("abcde");
  // Two Shift+Left from the end at 5 give {3, 5}. The range is held low to high.
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(selection(), (nick::Range{3, 5}));
  key(Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(selection(), (nick::Range{0, 5}));
  key(Qt::Key_Right);
  EXPECT_EQ(selection(), (nick::Range{5, 5})) << "Right goes to the selection's end";
  EXPECT_EQ(strip()->cursorPosition(), 5);
  key(Qt::Key_Home);
  key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(selection(), (nick::Range{0, 5}));
  // A forward drag from 1 to 3 and a backward one from 4 to 2 both give ordered ranges.
  dragOverStrip(1, 3);
  EXPECT_EQ(selection(), (nick::Range{1, 3}));
  dragOverStrip(4, 2);
  EXPECT_EQ(selection(), (nick::Range{2, 4}));
  // The backward drag left its anchor at 4, so a Shift-click at 0 gives {0, 4}.
  QTest::mouseClick(strip(), Qt::LeftButton, Qt::ShiftModifier, stripPoint(0));
  EXPECT_EQ(selection(), (nick::Range{0, 4})) << "Shift and a click move the selection's far end";
  QTest::mouseClick(strip(), Qt::LeftButton, {}, stripPoint(1));
  EXPECT_EQ(selection(), (nick::Range{1, 1}));
  EXPECT_EQ(nick(), "abcde");
}

TEST_F(Compose, TypingAPickPasteBackSpaceDeleteAndCutReplaceTheSelectionEachAsOneUndo) {
  using Step = std::function<void()>;
  struct Case {
    const char *what;
    Step command;
    std::string nick;
    // Defaults to "", so a case with no status checks that the status line is empty.
    QString status = "";
  };
  // Each case starts from "abcde" with b, c and d selected, {1, 4}. Every command replaces those
  // three: X gives "aXe", deletions give "ae".
  const std::vector<Case> cases = {
      {"typing", [this] { type("X"); }, "aXe"},
      {"a click on a glyph", [this] { ui->clickCell(8, 3); }, "aXe"},
      {"a paste",
       [this] {
         QGuiApplication::clipboard()->setText("XY");
         ctrl(Qt::Key_V);
       },
       "aXYe", "Pasted 2 read as plain text"},
      {"BackSpace", [this] { key(Qt::Key_Backspace); }, "ae"},
      {"Delete", [this] { key(Qt::Key_Delete); }, "ae"},
      {"the BackSpace button", [this] { ui->click("BackSpace"); }, "ae"},
      {"Cut", [this] { ctrl(Qt::Key_X); }, "ae", "Cut 3 as Unicode Quake glyphs"},
  };
  for (const auto &c : cases) {
    startActive();
    type("abcde");
    // A click at 1 and three Shift+Right select b, c and d.
    QTest::mouseClick(strip(), Qt::LeftButton, {}, stripPoint(1));
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    c.command();
    EXPECT_EQ(nick(), c.nick) << c.what;
    EXPECT_EQ(ui->status(), c.status) << c.what;
    EXPECT_EQ(selection().length(), 0) << c.what;
    // One Ctrl+Z brings back both the text and the selection, so each command is a single undo
    // step.
    ctrl(Qt::Key_Z);
    EXPECT_EQ(nick(), "abcde") << c.what << " undone at once";
    EXPECT_EQ(selection(), (nick::Range{1, 4})) << c.what << " undone with its selection";
  }
}

TEST_F(Compose, CopyTakesTheSelectionOrTheWholeNickAndCutOnlyASelection) {
  startActive();
  // Both refusals leave the nick as it is and only set the status.
  ctrl(Qt::Key_X);
  EXPECT_EQ(ui->status(), "No nick to cut");
  type("abc");
  ctrl(Qt::Key_X);
  EXPECT_EQ(ui->status(), "Nothing selected to cut: Shift and the arrow keys, a drag or Ctrl+A select");
  EXPECT_EQ(nick(), "abc");
  // With no selection, Copy takes the whole nick.
  ctrl(Qt::Key_C);
  EXPECT_EQ(clipboard(), "abc");
  EXPECT_EQ(ui->status(), "Nick copied as Unicode Quake glyphs");
  key(Qt::Key_Left, Qt::ShiftModifier);
  ctrl(Qt::Key_C);
  EXPECT_EQ(clipboard(), "c");
  EXPECT_EQ(ui->status(), "Selection copied as Unicode Quake glyphs");
  // Cut takes only the selected c.
  ctrl(Qt::Key_X);
  EXPECT_EQ(nick(), "ab");
  EXPECT_EQ(clipboard(), "c");
  // A full nick takes a paste over its selection.
  type("defghijklmnop");
  ASSERT_EQ(nick().size(), 15u);
  ctrl(Qt::Key_V);
  EXPECT_EQ(ui->status(), "Nick is full: 15 characters");
  // Shift+Left selects p, the 15th glyph. Replacing it leaves room for 15 − 14 = 1 of "XYZ", so
  // only X goes in.
  key(Qt::Key_Left, Qt::ShiftModifier);
  QGuiApplication::clipboard()->setText("XYZ");
  ctrl(Qt::Key_V);
  EXPECT_EQ(nick(), "abdefghijklmnoX");
  EXPECT_EQ(ui->status(), "Pasted 1 read as plain text, cut: 1 of 3 fit in 15");
}

// The selection shows under the glyphs: their background takes the palette's highlight, and
// every pixel of their ink stays as it was.
TEST_F(Compose, TheSelectionHighlightsTheBackgroundAndKeepsEveryGlyphPixel) {
  startActive();
  QPalette palette = QApplication::palette();
  // A highlight colour set on the form, so highlighted pixels can be checked for that exact
  // colour.
  const QColor highlight(12, 200, 34);
  palette.setColor(QPalette::Highlight, highlight);
  program->Form1->setPalette(palette);
  type("AHo");
  // The cursor goes after "AHo". The two Shift+Left below select H and o, cells 1 and 2.
  QTest::mouseClick(strip(), Qt::LeftButton, {}, stripPoint(3));
  // Cells 1 to 4 as the window shows them: the strip over the cells; the fourth is blank.
  const QRect cells = (strip()->cellRect(0) | strip()->cellRect(3)).translated(strip()->pos());
  const auto grabCells = [&] {
    QApplication::processEvents();
    // processEvents lets pending repaints finish before the grab. RGB32 lets pixels compare
    // without alpha.
    return strip()->parentWidget()->grab(cells).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage before = grabCells();
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);
  const QImage after = grabCells();
  const QRect first = strip()->cellRect(0), blank = strip()->cellRect(3);
  // Sampled at the blank cell's centre, in coordinates relative to cell 0's top-left, where the
  // grab starts.
  const QColor background = before.pixelColor(blank.center() - first.topLeft());
  int highlighted = 0, ink = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) {
      // Columns from cell 1's left edge up to the blank cell's left edge: cells 1 and 2.
      const bool selected = x >= strip()->cellRect(1).left() - first.left() && x < blank.left() - first.left();
      const QRgb was = before.pixel(x, y), now = after.pixel(x, y);
      // A selected background pixel must now be the highlight. Every other pixel, the selected ink
      // and everything outside, must be unchanged.
      if (selected && QColor(was) == background) {
        EXPECT_EQ(QColor(now), highlight) << x << "," << y;
        ++highlighted;
      } else {
        EXPECT_EQ(now, was) << x << "," << y;
        ink += selected;
      }
    }
  // Both counts must be positive, so that a region of only ink or only background cannot pass.
  EXPECT_GT(highlighted, 0);
  EXPECT_GT(ink, 0);
  key(Qt::Key_End);
  EXPECT_EQ(grabCells(), before) << "the highlight goes with the selection";
}

TEST_F(Compose, ColoursChangeTheSelectionOrTheWholeNickEachAsOneUndo) {
  startActive();
  ctrlShift(Qt::Key_B);
  EXPECT_EQ(ui->status(), "No nick to colour");
  type("ab1 ");
  ctrl(Qt::Key_5);
  // "ab1 " and the glyph Ctrl+5 typed.
  const std::string typed = "ab1 \x97";
  struct Case {
    const char *what;
    std::function<void()> command;
    std::string nick;
    QString status;
  };
  const std::vector<Case> cases = {
      {"brown-red", [this] { ctrlShift(Qt::Key_B); }, "\xE1\xE2\xB1\xA0\x97", "Brown-red: 4 of the nick changed"},
      {"white", [this] { ctrlShift(Qt::Key_W); }, typed,
       "White: nothing to change in the nick, already white, or with no white form"},
      {"gold digits", [this] { ctrlShift(Qt::Key_G); }, "ab\x93 \x97",
       "Gold digits and brackets: 1 of the nick changed"},
      {"alternate", [this] { ctrlShift(Qt::Key_A); }, "a\xE2\x31 \x97", "Alternate: 1 of the nick changed"},
      {"toggle from the menu", [this] { chooseInSubmenu("colourMenu", "toggleItem"); }, "\xE1\xE2\xB1\xA0\x97",
       "Toggle: 4 of the nick changed"},
      {"white from the menu", [this] { chooseInSubmenu("colourMenu", "whiteItem"); }, typed,
       "White: nothing to change in the nick, already white, or with no white form"},
  };
  for (const auto &c : cases) {
    c.command();
    EXPECT_EQ(nick(), c.nick) << c.what;
    EXPECT_EQ(ui->status(), c.status) << c.what;
    // Undo is pressed only when the command changed something. Otherwise Ctrl+Z would undo the
    // Ctrl+5 typing instead.
    if (nick() != typed) {
      ctrl(Qt::Key_Z);
      EXPECT_EQ(nick(), typed) << c.what << " undone at once";
    }
  }
  // On the selection only, which stays selected.
  QTest::mouseClick(strip(), Qt::LeftButton, {}, stripPoint(1));
  key(Qt::Key_Right, Qt::ShiftModifier);
  ctrlShift(Qt::Key_B);
  EXPECT_EQ(nick(), "a\xE2\x31 \x97");
  EXPECT_EQ(ui->status(), "Brown-red: 1 of the selection changed");
  EXPECT_EQ(selection(), (nick::Range{1, 2}));
}

// Gold covers every glyph that has a gold form: the clan tag's brackets as well as the digits.
TEST_F(Compose, GoldTurnsTheDigitsAndTheBracketsGoldAndTheMenuSaysSo) {
  startActive();
  type("[a7]");
  // Alt+] gives a brown-red ], which gold also takes: four of the five change and a stays.
  key(Qt::Key_BracketRight, Qt::AltModifier);
  ASSERT_EQ(nick(), "[a7]\xDD");
  chooseInSubmenu("colourMenu", "goldDigitsItem");
  // The literal is split because an "a" directly after \x90 would extend the hex escape. The same
  // holds for the splits below.
  EXPECT_EQ(nick(), "\x90"
                    "a\x99\x91\x91");
  EXPECT_EQ(ui->status(), "Gold digits and brackets: 4 of the nick changed");
  EXPECT_EQ(program->Form1->findChild<QAction *>("goldDigitsItem")->text(), "&Gold digits and brackets");
}

TEST_F(Compose, WrapPutsGoldBracketsAroundTheSelectionWhileTheNickHasRoom) {
  startActive();
  ui->chooseMenu("Name1", "wrapItem");
  EXPECT_EQ(ui->status(), "No nick to wrap in brackets");
  EXPECT_EQ(nick(), "");
  type("abc");
  key(Qt::Key_Left);
  key(Qt::Key_Left, Qt::ShiftModifier);
  // Left then Shift+Left select b, so the brackets go around it.
  ui->chooseMenu("Name1", "wrapItem");
  EXPECT_EQ(nick(), "a\x90"
                    "b\x91"
                    "c");
  EXPECT_EQ(ui->status(), "Wrapped in gold brackets");
  ctrl(Qt::Key_Z);
  EXPECT_EQ(nick(), "abc");
  key(Qt::Key_End);
  // With no selection after End, the whole nick is wrapped.
  ui->chooseMenu("Name1", "wrapItem");
  EXPECT_EQ(nick(), "\x90"
                    "abc\x91");
  type("defghijkl");
  // Five glyphs and nine letters make 14. Brackets around a selection of one need two more, 16 in
  // all, so the wrap is refused.
  ASSERT_EQ(nick().size(), 14u);
  key(Qt::Key_Left, Qt::ShiftModifier);
  ui->chooseMenu("Name1", "wrapItem");
  EXPECT_EQ(ui->status(), "No room for brackets: the nick holds 14 of 15 characters");
  EXPECT_EQ(nick().size(), 14u);
}

TEST_F(Compose, FindOutlinesTheGlyphsFoundAndReturnPutsTheChosenOneIn) {
  startActive();
  type("x");
  ctrl(Qt::Key_F);
  QLineEdit *field = findField();
  ASSERT_TRUE(field->isVisible());
  EXPECT_EQ(ui->status(), "Type a glyph's name, code or character");
  // The field covers none of the picture's glyphs.
  const QRect covered = field->geometry().translated(-picture()->pos());
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 16; ++column)
      if (charset::CellCode(column, row)) {
        EXPECT_FALSE(covered.intersects(picture()->cellRect({column, row}))) << column << "," << row;
      }

  type("led");
  EXPECT_EQ(picture()->found().cells.size(), 5u);
  EXPECT_EQ(ui->status(), "1 of 5: white LED, code 132 (0x84): Return puts it in");
  key(Qt::Key_Down);
  EXPECT_EQ(ui->status(), "2 of 5: green LED, code 134 (0x86): Return puts it in");
  key(Qt::Key_Return);
  EXPECT_EQ(nick(), "x\x86");
  key(Qt::Key_Up);
  // Up from the second goes to the first, then wraps to the fifth.
  key(Qt::Key_Up);
  EXPECT_EQ(ui->status(), "5 of 5: blue LED, code 137 (0x89): Return puts it in");
  // The keypad's Enter works as Return.
  key(Qt::Key_Enter);
  EXPECT_EQ(nick(), "x\x86\x89");
  EXPECT_EQ(QApplication::focusWidget(), field) << "Return leaves the field open for more";

  // In the field, Ctrl+A selects the search text, so the next typing replaces it.
  ctrl(Qt::Key_A);
  type("0xD1");
  key(Qt::Key_Return);
  EXPECT_EQ(nick(), "x\x86\x89\xD1");
  // Number words and "digit"; whole words before words that only start so.
  ctrl(Qt::Key_A);
  type("gold four");
  EXPECT_EQ(ui->status(), "1 of 1: gold 4, code 150 (0x96): Return puts it in");
  ctrl(Qt::Key_A);
  type("digit 4");
  EXPECT_EQ(picture()->found().cells.size(), 3u);
  EXPECT_EQ(ui->status(), "1 of 3: 4, code 52 (0x34): Return puts it in");
  ctrl(Qt::Key_A);
  type("brown p");
  EXPECT_EQ(ui->status(), "1 of 6: brown-red P, code 208 (0xD0): Return puts it in");
  ctrl(Qt::Key_A);
  type("xyzzy");
  EXPECT_EQ(ui->status(), "No glyph matches \"xyzzy\"");
  EXPECT_TRUE(picture()->found().cells.empty());
  key(Qt::Key_Return);
  EXPECT_EQ(nick(), "x\x86\x89\xD1");
  EXPECT_EQ(ui->status(), "No glyph matches \"xyzzy\"");
  ctrl(Qt::Key_5);
  EXPECT_EQ(nick(), "x\x86\x89\xD1") << "the field keeps the keys it gets";

  // A paste of 10 MB is refused whole; one of 1000 letters is cut to what a search may be, and
  // the status line echoes its start only.
  ctrl(Qt::Key_A);
  // 10 << 20 is 10,485,760 characters, refused whole, so the field keeps "xyzzy".
  QGuiApplication::clipboard()->setText(QString(10 << 20, 'z'));
  ctrl(Qt::Key_V);
  EXPECT_EQ(field->text(), "xyzzy");
  QGuiApplication::clipboard()->setText(QString(1000, 'z'));
  ctrl(Qt::Key_A);
  ctrl(Qt::Key_V);
  // 1000 letters are cut to 64. The status echoes the first 24 and an ellipsis.
  EXPECT_EQ(field->text(), QString(64, 'z'));
  EXPECT_EQ(ui->status(), "No glyph matches \"" + QString(24, 'z') + QChar(0x2026) + "\"");
  key(Qt::Key_Escape);
  EXPECT_FALSE(field->isVisible());
  // Escape also clears the outlines and hands focus back to the strip.
  EXPECT_TRUE(picture()->found().cells.empty());
  EXPECT_EQ(QApplication::focusWidget(), strip());
}

TEST_F(Compose, AFullNickAndASelectionUpToTheFifteenthCharacterChangeNothingTheyCannotTake) {
  startActive();
  type("abcdefghijklmno");
  // With 15 glyphs, Ctrl+5, Alt+Q and Find's Return are each refused with the same status.
  ctrl(Qt::Key_5);
  EXPECT_EQ(ui->status(), "Nick is full: 15 characters");
  key(Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(ui->status(), "Nick is full: 15 characters");
  ctrl(Qt::Key_F);
  type("gold 7");
  key(Qt::Key_Return);
  EXPECT_EQ(ui->status(), "Nick is full: 15 characters");
  key(Qt::Key_Escape);
  EXPECT_EQ(nick(), "abcdefghijklmno");
  // The last character selected: brackets have no room, a colour and a key replace it.
  key(Qt::Key_Left, Qt::ShiftModifier);
  ui->chooseMenu("Name1", "wrapItem");
  EXPECT_EQ(ui->status(), "No room for brackets: the nick holds 15 of 15 characters");
  ctrlShift(Qt::Key_B);
  EXPECT_EQ(nick(), "abcdefghijklmn\xEF");
  ctrl(Qt::Key_5);
  EXPECT_EQ(nick(), "abcdefghijklmn\x97");
  // Select all and one key replace the whole nick.
  ctrl(Qt::Key_A);
  type("Z");
  EXPECT_EQ(nick(), "Z");
}

} // namespace
