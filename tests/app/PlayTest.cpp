// SPDX-License-Identifier: GPL-3.0-or-later
// File > Play in Quake and the saved panel's Play, with a stand-in engine on PATH that writes
// down how it was started.
#include "app/SavedPanel.h"
#include "charset/CellCode.h"
#include "options/OptionsDriver.h"
#include "platform/Programs.h"
#include "settings/PlayEngine.h"
#include "support/GlyphnickRun.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

class Play : public GlyphnickRun {
protected:
  void SetUp() override {
    const char *path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    start();
    makeGameFolder();
    bin = dir.file("bin");
    fs::create_directories(bin);
    ::setenv("PATH", bin.c_str(), 1);
    pick("AB");
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    endModalWatches();
  }

  // An engine on PATH that writes its working folder and arguments, one a line, into `ran`.
  void installStandIn(const std::string &name = "quakespasm") {
    const std::string path = bin + "/" + name;
    writeFile(path,
              "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo end; } > '" + ran() + "'\n");
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
  }
  std::string ran() const { return dir.file("ran"); }
  // What the stand-in wrote, once it has ended its writing; "" when it did not run.
  std::string waitForRun() {
    for (int tries = 0; tries < 100; ++tries) {
      if (exists(ran()) && readFile(ran()).find("end\n") != std::string::npos)
        return readFile(ran());
      QTest::qWait(50);
    }
    return {};
  }
  std::string startedIn(const std::string &script) const {
    return gameDir + "\n-basedir\n" + gameDir + "\n+exec\n" + script + "\nend\n";
  }
  // The save dialog that Play shows first: `name` typed and saved.
  void saveWhenAsked(const QString &name, bool *asked) {
    whenModalShown([=](QWidget *dialog) {
      auto *edit = dialog->findChild<QLineEdit *>("Edit1");
      ASSERT_NE(edit, nullptr) << dialog->objectName().toStdString();
      *asked = true;
      edit->setText(name);
      QTest::mouseClick(dialog->findChild<QPushButton *>("Ok"), Qt::LeftButton);
    });
  }
  void pick(const std::string &bytes) {
    for (char c : bytes) {
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(c));
      ASSERT_TRUE(cell);
      ui->clickCell(cell->column, cell->row);
    }
  }
  void pressF5() { QTest::keyClick(program->Form1.get(), Qt::Key_F5); }
  void choosePlay() { ui->chooseMenu("File1", "playItem"); }

  std::string bin;

private:
  std::string oldPath_;
};

TEST_F(Play, F5BeforeAnySaveSavesThenStartsTheEngineOnTheGameFolder) {
  installStandIn();
  bool asked = false;
  saveWhenAsked("p.cfg", &asked);
  pressF5();
  EXPECT_TRUE(asked);
  EXPECT_EQ(readFile(gameDir + "/id1/p.cfg"), "name \"AB\"\r\n");
  EXPECT_EQ(waitForRun(), startedIn("p.cfg"));
  EXPECT_EQ(ui->status(), "Started quakespasm with exec p.cfg");
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
  EXPECT_TRUE(program->Form1->isVisible());

  // Saved and unchanged: the panel's Play starts it again without asking.
  fs::remove(ran());
  endModalWatches();
  bool askedAgain = false;
  saveWhenAsked("other.cfg", &askedAgain);
  auto *play = program->Form1->findChild<QPushButton *>("PlaySaved");
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->isVisible());
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_EQ(waitForRun(), startedIn("p.cfg"));
  EXPECT_FALSE(askedAgain);
  endModalWatches();
}

TEST_F(Play, ANickChangedSinceTheSaveIsSavedAgainFirst) {
  installStandIn();
  ASSERT_FALSE(ui->saveAs("my nick.cfg"));
  pick("C");
  bool asked = false;
  saveWhenAsked("my nick.cfg", &asked);
  choosePlay();
  EXPECT_TRUE(asked);
  EXPECT_EQ(readFile(gameDir + "/id1/my nick.cfg"), "name \"ABC\"\r\n");
  // One argument, in quotes for the console that reads it.
  EXPECT_EQ(waitForRun(), startedIn("\"my nick.cfg\""));
}

TEST_F(Play, CancellingTheSaveStartsNothing) {
  installStandIn();
  whenModalShown(
      [](QWidget *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>("Cancel"), Qt::LeftButton); });
  choosePlay();
  QTest::qWait(200);
  EXPECT_FALSE(exists(ran()));
  EXPECT_EQ(ui->status(), "Nick not saved");
}

TEST_F(Play, EachFailureHasItsBox) {
  ASSERT_FALSE(ui->saveAs("p.cfg"));
  const std::string notes = dir.file("notes.txt");
  writeFile(notes, "not a program");
  const std::string garbage = dir.file("garbage");
  writeFile(garbage, std::string(64, '\x7f'));
  fs::permissions(garbage, fs::perms::owner_exec, fs::perm_options::add);
  struct Case {
    const char *what;
    std::string choice;
    QString text;
    QString detail; // its start
  };
  const std::vector<Case> cases = {
      {"no engine", "",
       "No engine found for NetQuake (Quakespasm, Ironwail, vkQuake) (looked for quakespasm, ironwail, vkquake, "
       "quakespasm-sdl2).\n"
       "Choose one in Options, under \"Play starts\".",
       QString::fromStdString("PATH: " + bin + "\nbeside the game: " + gameDir)},
      {"not a program", notes,
       "Not a program that can be started: notes.txt.\nChoose another in Options, under \"Play starts\".",
       QString::fromStdString(notes)},
      {"a failing start", garbage, "Cannot start garbage: Exec format error.",
       QString::fromStdString(garbage + " -basedir " + gameDir + " +exec p.cfg")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    settings::storePlayEngine(engine::Family::NetQuake, c.choice);
    const auto before = boxes.texts().size();
    choosePlay();
    ASSERT_EQ(boxes.texts().size(), before + 1);
    EXPECT_EQ(boxes.texts().back(), c.text);
    EXPECT_TRUE(boxes.paths().back().startsWith(c.detail)) << boxes.paths().back().toStdString();
    EXPECT_FALSE(ui->status().startsWith("Started"));
  }
}

TEST_F(Play, OptionsShowsTheEnginePlayStartsAndTakesAnyProgram) {
  installStandIn();
  installStandIn("ironwail");
  const std::string mine = dir.file("my-engine");
  writeFile(mine, "#!/bin/sh\n");
  fs::permissions(mine, fs::perms::owner_exec, fs::perm_options::add);
  QStringList shown;
  whenModalShown([&](QWidget *options) {
    auto *box = options->findChild<QComboBox *>("PlayBox");
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->count(); ++i)
      shown << box->itemText(i);
    whenModalShown(
        [&](QWidget *modal) {
          auto *dialog = qobject_cast<QFileDialog *>(modal);
          ASSERT_NE(dialog, nullptr);
          // It opens in the game's folder, and on Windows shows programs first.
          EXPECT_EQ(dialog->directory().absolutePath(), QDir::fromNativeSeparators(QString::fromStdString(gameDir)));
          if (!platform::programSuffix().empty())
            EXPECT_EQ(dialog->nameFilters().value(0), "Programs (*.exe)");
          dialog->selectFile(QString::fromStdString(mine));
          QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open), Qt::LeftButton);
        },
        options);
    chooseEntry(*box, box->count() - 1);
    EXPECT_EQ(box->currentText(), QString::fromStdString(mine));
    QTest::mouseClick(options->findChild<QPushButton *>("Ok"), Qt::LeftButton);
  });
  ui->click("Options");
  EXPECT_EQ(shown, (QStringList{QString::fromStdString("quakespasm (" + bin + "/quakespasm)"),
                                QString::fromStdString("ironwail (" + bin + "/ironwail)"), "Other program..."}));
  EXPECT_EQ(settings::chosenPlayEngine(engine::Family::NetQuake), mine);

  // Back to the first found: nothing is stored, so Play keeps following what is installed.
  whenModalShown([&](QWidget *options) {
    auto *box = options->findChild<QComboBox *>("PlayBox");
    EXPECT_EQ(box->currentText(), QString::fromStdString(mine));
    chooseEntry(*box, 0);
    QTest::mouseClick(options->findChild<QPushButton *>("Ok"), Qt::LeftButton);
  });
  ui->click("Options");
  EXPECT_EQ(settings::chosenPlayEngine(engine::Family::NetQuake), "");
}

} // namespace
