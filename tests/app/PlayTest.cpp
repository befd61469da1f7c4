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
#include <QPushButton>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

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
    // The stand-ins still running, as a game would be.
    std::istringstream pids(exists(dir.file("pids")) ? readFile(dir.file("pids")) : std::string());
    for (long pid; pids >> pid;) {
      ::kill(static_cast<pid_t>(pid), SIGKILL);
      int status = 0;
      ::waitpid(static_cast<pid_t>(pid), &status, 0);
    }
    ::setenv("PATH", oldPath_.c_str(), 1);
    endModalWatches();
  }

  // An engine on PATH that writes its working folder and arguments, one a line, into `ran`, and
  // then runs on as a game does until the case ends it.
  void installStandIn(const std::string &name = "quakespasm") {
    const std::string path = bin + "/" + name;
    writeFile(path, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo end; } > '" + ran() +
                        "'\necho $$ >> '" + dir.file("pids") + "'\nexec /bin/sleep 600\n");
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
  }
  // The status line once Play has watched the engine start.
  QString statusAfterWatch() {
    for (int waited = 0; waited < 200 && ui->status().startsWith(QStringLiteral("Starting ")); ++waited)
      QTest::qWait(50);
    return ui->status();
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
  EXPECT_EQ(ui->status(), "Starting quakespasm with exec p.cfg...");
  EXPECT_EQ(statusAfterWatch(), "Started quakespasm with exec p.cfg");
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
  EXPECT_TRUE(program->Form1->isVisible());
  // The menu item and the button name the engine.
  EXPECT_EQ(program->Form1->findChild<QPushButton *>("PlaySaved")->toolTip(), "Play in Quake with Quakespasm (F5)");

  // F5 held down, or pressed while the game runs, starts no second engine.
  fs::remove(ran());
  choosePlay();
  EXPECT_EQ(ui->status(), "quakespasm is still running: Play starts one game at a time");
  QTest::qWait(200);
  EXPECT_FALSE(exists(ran()));

  // Once it has ended, saved and unchanged: the panel's Play starts it again without asking.
  TearDown();
  ::setenv("PATH", bin.c_str(), 1);
  fs::remove(dir.file("pids"));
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

// An engine that ends at once is never reported as started: its last lines are shown.
TEST_F(Play, AnEngineThatEndsAtOnceIsReportedWithItsOutput) {
  const std::string path = bin + "/quakespasm";
  writeFile(path, "#!/bin/sh\necho Quake 1.09\necho 'W_LoadWadFile: couldn'\\''t load gfx.wad' >&2\nexit 1\n");
  fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
  ASSERT_FALSE(ui->saveAs("p.cfg"));
  choosePlay();
  EXPECT_EQ(statusAfterWatch(), "quakespasm did not start: it ended at once");
  ASSERT_EQ(boxes.texts().size(), 1);
  EXPECT_EQ(boxes.texts().front(),
            "quakespasm did not start: it ended at once, printing:\nQuake 1.09\nW_LoadWadFile: couldn't load gfx.wad.");
}

// One that says it could not run the script is reported so, though it runs.
TEST_F(Play, AnExecFailureTheEnginePrintsIsReported) {
  const std::string path = bin + "/quakespasm";
  writeFile(path, "#!/bin/sh\necho \"couldn't exec p.cfg\"\necho $$ >> '" + dir.file("pids") + "'\nexec /bin/sleep 600\n");
  fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
  ASSERT_FALSE(ui->saveAs("p.cfg"));
  choosePlay();
  EXPECT_EQ(statusAfterWatch(), "quakespasm started, but could not run exec p.cfg");
  ASSERT_EQ(boxes.texts().size(), 1);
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
