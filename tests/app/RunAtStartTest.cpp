// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GlyphnickRun.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace testing_support;

namespace {

class RunAtStart : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    makeGameFolder();
    // Each case starts from an autoexec.cfg that already holds two of the player's own lines,
    // CRLF-ended, so the checks can show those lines survive, keep their order, and that new lines
    // are added after them.
    writeFile(gameDir + "/id1/autoexec.cfg", "bind q quit\r\ncolor 4\r\n");
  }
  // Saves the nick picked so far as `name`, then presses the panel's Run it at every start,
  // answering a question with `answer`; returns the question's text, empty when none came.
  QString saveAndRunAtStart(const QString &name, QMessageBox::StandardButton answer) {
    ui->saveAs(name);
    QString asked;
    // The watch is set before the click, so a question shown by Run it at every start gets
    // `answer`; if no question comes, `asked` stays empty.
    whenModalShown([&](QWidget *modal) {
      auto *box = qobject_cast<QMessageBox *>(modal);
      asked = box->text();
      QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
    QTest::mouseClick(program->Form1->findChild<QPushButton *>("runAtStart"), Qt::LeftButton);
    // Ends the watch so it cannot answer a later dialog in the same case.
    endModalWatches();
    return asked;
  }
  std::string autoexec() const { return readFile(gameDir + "/id1/autoexec.cfg"); }
  // As the window names it: in the system's own spelling.
  const QString shownAutoexec = QDir::toNativeSeparators(QStringLiteral("id1/autoexec.cfg"));
};

TEST_F(RunAtStart, ASecondNameScriptTakesTheFirstOnesLineWhenThePlayerSaysSo) {
  ui->clickCell(1, 2);
  EXPECT_EQ(saveAndRunAtStart("first.cfg", QMessageBox::Yes), "") << "nothing to replace yet";
  ASSERT_EQ(autoexec(), "bind q quit\r\ncolor 4\r\nexec first.cfg\r\n");
  // A line after the exec line shows that the replacement below happens in place: exec second.cfg
  // takes the old line's position and bind w stays after it.
  writeFile(gameDir + "/id1/autoexec.cfg", autoexec() + "bind w \"say hi\"\r\n");

  ui->clickCell(2, 2);
  const QString asked = saveAndRunAtStart("second.cfg", QMessageBox::Yes);
  EXPECT_TRUE(asked.contains("first.cfg")) << asked.toStdString();
  EXPECT_EQ(autoexec(), "bind q quit\r\ncolor 4\r\nexec second.cfg\r\nbind w \"say hi\"\r\n");
  EXPECT_EQ(ui->status(), "Replaced first.cfg with second.cfg in " + shownAutoexec);
  EXPECT_EQ(program->Form1->findChild<QLabel *>("autoexecNote")->text(), shownAutoexec + " runs it at every start");
}

// Answering No leaves exec first.cfg where it is and appends exec second.cfg at the end.
TEST_F(RunAtStart, NoKeepsTheFirstLineAndAddsTheSecond) {
  ui->clickCell(1, 2);
  saveAndRunAtStart("first.cfg", QMessageBox::Yes);
  ui->clickCell(2, 2);
  EXPECT_FALSE(saveAndRunAtStart("second.cfg", QMessageBox::No).isEmpty());
  EXPECT_EQ(autoexec(), "bind q quit\r\ncolor 4\r\nexec first.cfg\r\nexec second.cfg\r\n");
  EXPECT_EQ(ui->status(), "Added to " + shownAutoexec);
}

} // namespace
