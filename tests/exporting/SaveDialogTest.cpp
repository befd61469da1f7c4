// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/save.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using namespace testing_support;

namespace {

// Exercises the main window's Save flow: pick cells into a nick, press Save, answer the file
// dialog and any overwrite question, then check the file in id1, the status line and the message
// boxes. The fixture's saveAs passes a name and an optional answer to the driver, which records
// each question it meets in questions. Tests that need finer control register a handler with
// whenModalShown before clicking Save and work the dialog's controls by object name. A save that
// goes through returns false; one left open or declined returns true.
class SaveDialog : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    makeGameFolder();
  }
  std::string script(const std::string &name) const { return readFile(gameDir + "/id1/" + name); }
  void pick(const std::vector<std::pair<int, int>> &cells) {
    for (const auto &[column, row] : cells)
      ui->clickCell(column, row);
  }
  // answer is used only if a question appears. questions keeps growing across calls within a test,
  // so its counts are cumulative.
  bool saveAs(const QString &name, std::optional<QMessageBox::StandardButton> answer = std::nullopt) {
    return ui->saveAs(name, answer, &questions);
  }

  QStringList questions;
};

// Columns 1 to 3 of row 2, which the name scripts below show as A, B and C.
const std::vector<std::pair<int, int>> kABC = {{1, 2}, {2, 2}, {3, 2}};

TEST_F(SaveDialog, WritesTheNameCommandIntoId1) {
  pick(kABC);
  EXPECT_FALSE(saveAs("x"));
  EXPECT_EQ(script("x"), "name \"ABC\"\r\n");
  EXPECT_EQ(ui->status(), "Nick saved at x");
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(SaveDialog, AMixedNickLandsByteForByte) {
  // Letter, brown-red letters, gold digits, cursor block, dot, LEDs, bracket.
  pick({{7, 3}, {1, 8}, {14, 9}, {0, 12}, {9, 12}, {10, 13}, {11, 13}, {3, 14}, {6, 13}, {2, 6}});
  EXPECT_FALSE(saveAs("mixed.cfg"));
  // Each picked cell's byte appears, unescaped and in order, between the quotes.
  EXPECT_EQ(script("mixed.cfg"), "name \"W\xC1\xDE\x92\x9B\x0B\x1C\x86\x90\xA2\"\r\n");
}

TEST_F(SaveDialog, ADoubleQuoteInTheNickIsRefusedBeforeAnyDialog) {
  // Cell (2,0) is the double quote, which makes the nick A"B, as checked below.
  pick({{1, 2}, {2, 0}, {2, 2}});
  ui->click("Save");
  EXPECT_EQ(ui->status(), "Double quote in nick, cannot save");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(gameDir + "/id1"));
  // The quote stays in the nick and the strip.
  EXPECT_EQ(nick(), "A\"B");
  EXPECT_EQ(ui->cellIndices(2), fixtureGlyph(2, 0));
}

TEST_F(SaveDialog, ANameScriptIsReplacedWithoutAsking) {
  pick(kABC);
  EXPECT_FALSE(saveAs("nick.cfg"));
  // BackSpace drops the C and one more cell is added, so the second save rewrites the script with
  // a different last byte.
  ui->click("BackSpace");
  pick({{4, 8}});
  EXPECT_FALSE(saveAs("nick.cfg"));
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(script("nick.cfg"), "name \"AB\xC4\"\r\n");
}

TEST_F(SaveDialog, AnyOtherFileIsReplacedOnlyAfterYes) {
  const std::string config = "bind w +forward\r\nbind MOUSE1 +attack\r\nsensitivity 7\r\n";
  writeFile(gameDir + "/id1/config.cfg", config);
  pick(kABC);
  ui->markStatus();

  // No keeps the old file and leaves the dialog open, so saveAs returns true and the status keeps
  // its mark.
  EXPECT_TRUE(saveAs("config.cfg", QMessageBox::No));
  EXPECT_EQ(script("config.cfg"), config);
  EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark);

  EXPECT_FALSE(saveAs("config.cfg", QMessageBox::Yes));
  EXPECT_EQ(script("config.cfg"), "name \"ABC\"\r\n");
  EXPECT_EQ(ui->status(), "Nick saved at config.cfg");
  // One question was asked for the No answer and one for the Yes.
  ASSERT_EQ(questions.size(), 2);
  EXPECT_TRUE(questions[0].contains("config.cfg"));
}

TEST_F(SaveDialog, ALinkOutOfId1IsReplacedOnlyAfterAQuestionNamingWhereItLeads) {
  // A name script of another game, which the link in id1 leads to.
  std::filesystem::create_directories(dir.file("other/id1"));
  const std::string far = dir.file("other/id1/far.cfg");
  writeFile(far, "name \"OLD\"\r\n");
  std::filesystem::create_symlink(far, gameDir + "/id1/x.cfg");
  // A link within id1 is no surprise: no question.
  writeFile(gameDir + "/id1/mine.cfg", "name \"OLD\"\r\n");
  std::filesystem::create_symlink("mine.cfg", gameDir + "/id1/alias.cfg");
  pick(kABC);

  EXPECT_TRUE(saveAs("x.cfg", QMessageBox::No));
  EXPECT_EQ(readFile(far), "name \"OLD\"\r\n");
  ASSERT_EQ(questions.size(), 1);
  // The question names the resolved target, so canonical is applied to the expected path as well.
  const std::string real = std::filesystem::canonical(far).string();
  EXPECT_EQ(questions[0],
            QString::fromStdString("x.cfg is a link out of id1, to " + real + ".\nReplace " + real + "?"));

  // Yes writes through the link: the target gets the new line and x.cfg stays a link.
  EXPECT_FALSE(saveAs("x.cfg", QMessageBox::Yes));
  EXPECT_EQ(readFile(far), "name \"ABC\"\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(gameDir + "/id1/x.cfg"));

  EXPECT_FALSE(saveAs("alias.cfg"));
  // The count stays at 2 from the two x.cfg saves, so the link to mine.cfg inside id1 raised no
  // question, yet the save reached mine.cfg.
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(script("mine.cfg"), "name \"ABC\"\r\n");
}

TEST_F(SaveDialog, TheQuestionDefaultsToNo) {
  writeFile(gameDir + "/id1/autoexec.cfg", "exec mine.cfg\r\n");
  pick(kABC);
  whenModalShown([&](QWidget *dialog) {
    QTest::keyClicks(dialog->findChild<QLineEdit *>("Edit1"), "autoexec.cfg");
    // Registered before Ok is clicked, so it catches the overwrite question that Ok opens. Return
    // there takes the default, No, and the dialog stays visible.
    whenModalShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }, dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>("Ok"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
  });
  ui->click("Save");
  EXPECT_EQ(script("autoexec.cfg"), "exec mine.cfg\r\n");
}

TEST_F(SaveDialog, FailuresKeepTheDialogOpenAndWriteNothing) {
  struct Case {
    const char *what;
    std::function<void()> prepare;
    QString name;
    QString message;
  };
  // Without a usable game folder Save asks for one before this dialog (FirstRunTest).
  const std::vector<Case> cases = {
      {"read-only name script",
       [this] {
         writeFile(gameDir + "/id1/x", "name \"old\"\r\n");
         makeReadOnly(gameDir + "/id1/x");
       },
       "x", "File access denied."},
  };
  pick(kABC);
  for (const auto &c : cases) {
    // Rewritten before every case, so each case starts from the same tilk.set.
    writeFile("tilk.set", gameDir + "\r\n");
    ui->markStatus();
    c.prepare();
    EXPECT_TRUE(saveAs(c.name)) << c.what;
    // value with an index out of range yields an empty string, so an empty list fails the
    // comparison instead of crashing.
    EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), c.message) << c.what;
    // The status keeps the mark set just before, so a failure leaves no status message.
    EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark) << c.what;
  }
  EXPECT_EQ(script("x"), "name \"old\"\r\n");
}

// The name shown is a real one: Return saves it. Afterwards the last name saved is offered,
// whatever was typed in a dialog that was cancelled.
TEST_F(SaveDialog, ReturnSavesTheNameOfferedAndLaterTheLastNameSaved) {
  pick(kABC);
  // Records the name the dialog offered and types over it if asked; the offered name starts
  // selected, as the layout test checks. It then presses Return and closes the dialog if Return
  // left it open.
  const auto pressReturn = [&](const QString &typed) {
    QString offered;
    whenModalShown([&](QWidget *dialog) {
      auto *field = dialog->findChild<QLineEdit *>("Edit1");
      offered = field->text();
      if (!typed.isEmpty())
        QTest::keyClicks(field, typed);
      QTest::keyClick(field, Qt::Key_Return);
      if (dialog->isVisible())
        dialog->close();
    });
    ui->click("Save");
    return offered;
  };
  EXPECT_EQ(pressReturn(""), "mynick.cfg");
  EXPECT_EQ(script("mynick.cfg"), "name \"ABC\"\r\n");
  EXPECT_EQ(ui->status(), "Nick saved at mynick.cfg");
  EXPECT_TRUE(boxes.texts().isEmpty());

  EXPECT_EQ(pressReturn("clan.cfg"), "mynick.cfg");
  EXPECT_EQ(script("clan.cfg"), "name \"ABC\"\r\n");
  whenModalShown([&](QWidget *dialog) {
    QTest::keyClicks(dialog->findChild<QLineEdit *>("Edit1"), "other.cfg");
    QTest::mouseClick(dialog->findChild<QPushButton *>("Cancel"), Qt::LeftButton);
  });
  ui->click("Save");
  // other.cfg was typed only into a cancelled dialog, so the offer is still clan.cfg, the last
  // name saved.
  EXPECT_EQ(pressReturn(""), "clan.cfg");
  EXPECT_FALSE(std::filesystem::exists(gameDir + "/id1/other.cfg"));
}

// An empty field has nothing to save: Save is disabled and a line says why; a name brings it back.
TEST_F(SaveDialog, AnEmptyFieldDisablesSaveAndSaysWhy) {
  pick(kABC);
  ui->markStatus();
  whenModalShown([&](QWidget *dialog) {
    auto *field = dialog->findChild<QLineEdit *>("Edit1");
    auto *save = dialog->findChild<QPushButton *>("Ok");
    auto *why = dialog->findChild<QLabel *>("NameNeeded");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(why->isVisible());
    // The offered name is selected, so one Backspace empties the field.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(why->text(), "Type a file name to save");
    EXPECT_TRUE(dialog->rect().contains(why->geometry()));
    // Neither Return nor a click on the disabled Save closes the dialog while the name is empty.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClicks(field, "a.cfg");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(why->isVisible());
    dialog->close();
  });
  ui->click("Save");
  EXPECT_TRUE(boxes.texts().isEmpty());
  EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark);
  EXPECT_TRUE(std::filesystem::is_empty(gameDir + "/id1"));
}

TEST_F(SaveDialog, CancelAndTheCloseBoxWriteNothing) {
  pick(kABC);
  whenModalShown(
      [](QWidget *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>("Cancel"), Qt::LeftButton); });
  ui->click("Save");
  // Cancel reports that the nick was not saved, while the close box below leaves the status
  // untouched.
  EXPECT_EQ(ui->status(), "Nick not saved");
  EXPECT_TRUE(boxes.texts().isEmpty());

  ui->markStatus();
  whenModalShown([](QWidget *dialog) { dialog->close(); });
  ui->click("Save");
  EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark);
  EXPECT_TRUE(std::filesystem::is_empty(gameDir + "/id1"));
}

TEST_F(SaveDialog, KeepsTheTypedNameAndLaysOutItsLabelledField) {
  pick(kABC);
  EXPECT_FALSE(saveAs("nick.cfg"));
  QString shownName;
  whenModalShown([&](QWidget *dialog) {
    shownName = dialog->findChild<QLineEdit *>("Edit1")->text();
    EXPECT_EQ(dialog->windowTitle(), "Save");
    EXPECT_EQ(dialog->findChild<QLabel *>("SaveName")->text(), "Save nick");
    // Sized to what it holds, in the design's order from the top: no text is cut.
    int lastTop = -1;
    // Each named control must lie within the dialog, be at least as wide as its size hint and sit
    // lower than the one before it. lastTop starts at -1 so the first control passes.
    for (const char *name : {"SaveName", "FileLabel", "Edit1", "Ok", "AddLook"}) {
      const auto *control = dialog->findChild<QWidget *>(name);
      EXPECT_TRUE(dialog->rect().contains(control->geometry())) << name;
      EXPECT_GE(control->width(), control->sizeHint().width()) << name;
      EXPECT_GT(control->y(), lastTop) << name;
      lastTop = control->y();
    }
    // Cancel shares Ok's row, so it is left out of the top-down order.
    EXPECT_EQ(dialog->findChild<QWidget *>("Cancel")->y(), dialog->findChild<QWidget *>("Ok")->y());
    const auto *field = dialog->findChild<QLineEdit *>("Edit1");
    EXPECT_EQ(dialog->findChild<QLabel *>("FileLabel")->buddy(), field);
    EXPECT_EQ(field->selectedText(), "nick.cfg") << "the last name saved, selected to keep or retype";
    // The dialog is shown before the window system activates it and gives it the focus.
    EXPECT_NE(settledFocus(dialog), nullptr) << "the dialog became active with a focus widget";
    EXPECT_EQ(focusName(), "Edit1");
    // Tab moves the focus from the field to Ok, then on to Cancel.
    keyIntoFocus(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Ok");
    keyIntoFocus(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Cancel");
    dialog->close();
  });
  ui->click("Save");
  EXPECT_EQ(shownName, "nick.cfg");
}

} // namespace
