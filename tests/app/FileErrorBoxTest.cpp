// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionsDriver.h"
#include "support/GlyphnickRun.h"

#include <QMessageBox>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Every file error box says what went wrong and, below, the full path of the file concerned.
class FileErrorBox : public GlyphnickRun {
protected:
  void expectLastBox(const QString &text, const std::string &path, const char *what) {
    ASSERT_FALSE(boxes.texts().isEmpty()) << what;
    EXPECT_EQ(boxes.texts().last(), text) << what;
    EXPECT_EQ(boxes.paths().last(), QString::fromStdString(path)) << what;
  }
};

TEST_F(FileErrorBox, TheCharsetAtStartUp) {
  writeFile(dir.file("tilk.bmp"), shippedCharset().substr(0, 2000));
  writeFile(dir.file("tilk2.bmp"), shippedScratch());
  program = std::make_unique<app::Program>();
  expectLastBox("Read beyond end of file.", dir.file("tilk.bmp"), "short charset");
}

// The scratch picture's boxes: Picking.ABrokenScratchPictureChangesNothing.

TEST_F(FileErrorBox, TheSettingsFileAndTheNameScriptOnSave) {
  start();
  fs::create_directories(dir.file("quake/id1"));
  ui->clickCell(1, 2);
  // Without a settings file or an id1 folder, Save asks for the folder first (FirstRunTest).
  // For the name script, the path that was tried.
  writeFile("tilk.set", "quake\r\n");
  writeFile(dir.file("quake/id1/x"), "name \"old\"\r\n");
  makeReadOnly(dir.file("quake/id1/x"));
  ui->saveAs("x");
  expectLastBox("File access denied.", dir.file("quake/id1/x"), "read-only script, game folder given relative");
}

TEST_F(FileErrorBox, TheSettingsFileOnOptionsOk) {
  start();
  // A folder as Options writes it, so that the file reads as ours on every system.
  writeFile("tilk.set", dir.file("old") + "\r\n");
  makeReadOnly("tilk.set");
  fs::create_directories(dir.file("quake/id1"));
  whenModalShown([&](QWidget *modal) {
    OptionsDriver dialog(modal);
    dialog.list().setDirectory(dir.file("quake"));
    dialog.press("Ok");
    dialog.press("Cancel");
  });
  ui->click("Options");
  expectLastBox("File access denied.", dir.file("tilk.set"), "read-only settings");
}

TEST_F(FileErrorBox, TheBoxShowsThePathBelowTheMessage) {
  const auto sink = widgets::setErrorBoxSink({});
  QString text, informative;
  whenModalShown([&](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    informative = box->informativeText();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  start(false);
  widgets::setErrorBoxSink(sink);
  EXPECT_EQ(text, "File not found.");
  EXPECT_EQ(informative, QString::fromStdString(dir.file("tilk.bmp")));
}

} // namespace
