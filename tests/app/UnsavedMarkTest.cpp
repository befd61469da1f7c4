// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionsDriver.h"
#include "support/GlyphnickRun.h"

#include <QLabel>
#include <QWindow>
#include <filesystem>

using namespace testing_support;

namespace {

class UnsavedMark : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    makeGameFolder();
  }
  // The title as the window system shows it, Qt's [*] already turned into a mark or taken out.
  QString shownTitle() const { return program->Form1->windowHandle()->title(); }
  QString savedWhere() const { return program->Form1->findChild<QLabel *>("savedWhere")->text(); }
};

TEST_F(UnsavedMark, TheTitleIsMarkedFromAnEditUntilTheSave) {
  EXPECT_EQ(shownTitle(), "Glyphnick");
  ui->clickCell(1, 2);
  EXPECT_EQ(shownTitle(), "Glyphnick*");
  ui->saveAs("mark.cfg");
  EXPECT_EQ(shownTitle(), "Glyphnick");
  EXPECT_FALSE(savedWhere().contains("changed")) << savedWhere().toStdString();

  ui->clickCell(2, 2);
  EXPECT_EQ(shownTitle(), "Glyphnick*");
  EXPECT_TRUE(savedWhere().endsWith("the nick has changed since, save again to keep it")) << savedWhere().toStdString();
  // Back to the nick saved: nothing is unsaved any more.
  ui->click("BackSpace");
  EXPECT_EQ(shownTitle(), "Glyphnick");
  EXPECT_FALSE(savedWhere().contains("changed")) << savedWhere().toStdString();

  ui->click("Errase");
  EXPECT_EQ(shownTitle(), "Glyphnick*") << "an emptied nick is an edit too";
  ui->clickCell(2, 2);
  ui->saveAs("mark.cfg");
  EXPECT_EQ(shownTitle(), "Glyphnick");
  EXPECT_FALSE(savedWhere().contains("changed"));
}

// The panel follows the game folder chosen in Options: saved elsewhere, it says so.
TEST_F(UnsavedMark, ThePanelSaysWhenTheGameFolderChanged) {
  const auto chooseFolder = [&](const std::string &folder) {
    whenModalShown([&](QWidget *modal) {
      OptionsDriver dialog(modal);
      dialog.list().setDirectory(folder);
      dialog.press("Ok");
    });
    ui->click("Options");
  };
  ui->clickCell(1, 2);
  ui->saveAs("mark.cfg");
  const std::string other = dir.file("other");
  std::filesystem::create_directories(other + "/id1");
  chooseFolder(other);
  EXPECT_TRUE(savedWhere().endsWith("the game folder has changed since, save again to use it"))
      << savedWhere().toStdString();
  chooseFolder(gameDir);
  EXPECT_FALSE(savedWhere().contains("changed")) << savedWhere().toStdString();
}

} // namespace
