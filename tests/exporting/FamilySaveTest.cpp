// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"
#include "settings/EngineChoice.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QDir>

using namespace testing_support;
using engine::Family;

namespace {

// Drives the running program through its window. Each test stores an engine family in the settings
// and builds a nick by clicking the charset cell of each byte. It then saves the nick and checks
// either the written name line or the status message. SetUp starts the program and makes the game
// folder before every test. pickNick clears any earlier nick, so one test can try several families
// in turn.
class FamilySave : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    makeGameFolder();
  }
  void pickNick(Family family, const std::string &bytes) {
    settings::storeFamily(family);
    // Errase is clicked only when a nick exists, so the nick is empty before the bytes are added.
    if (!program->session.Nick.empty())
      ui->click("Errase");
    for (char c : bytes) {
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(c));
      // Every byte must have a cell. A fatal failure here ends only this helper, so the caller's
      // checks still run.
      ASSERT_TRUE(cell) << int(static_cast<std::uint8_t>(c));
      ui->clickCell(cell->column, cell->row);
    }
    ASSERT_EQ(nick(), bytes);
  }
  std::string script(const std::string &name) const { return readFile(gameDir + "/id1/" + name); }
};

TEST_F(FamilySave, EachFamilyGetsTheLineItReadsBackAsTheNick) {
  const std::vector<std::tuple<Family, std::string, std::string>> cases = {
      {Family::NetQuake, "A$\\^\xC1\x8B", "name \"A$\\^\xC1\x8B\"\r\n"},
      {Family::QuakeWorld, "A$^\xC1#", "name \"A$$$^\xC1#\"\r\n"},
      {Family::DarkPlaces, "A$\\^\xC1\x0B", "name \"A$$\\\\^^\xC1\x0B\"\r\n"},
  };
  for (const auto &[family, bytes, line] : cases) {
    pickNick(family, bytes);
    // saveAs returns false when the save went through.
    EXPECT_FALSE(ui->saveAs("nick.cfg"));
    EXPECT_EQ(script("nick.cfg"), line) << int(family);
  }
}

TEST_F(FamilySave, BytesTheFamilyCannotCarryAreRefusedBeforeAnyDialog) {
  // Only the NetQuake refusal names no family. Every case must leave id1 empty, as the check after
  // the loop requires.
  const std::vector<std::tuple<Family, std::string, QString>> cases = {
      {Family::NetQuake, "A\"", "Double quote in nick, cannot save"},
      {Family::QuakeWorld, "A\"", "Double quote in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "A\\", "Backslash in nick, cannot save for QuakeWorld"},
      {Family::QuakeWorld, "A\x0B", "Code 11 in nick, cannot save for QuakeWorld"},
      {Family::DarkPlaces, "A\"", "Double quote in nick, cannot save for DarkPlaces"},
  };
  for (const auto &[family, bytes, message] : cases) {
    pickNick(family, bytes);
    ui->click("Save");
    EXPECT_EQ(ui->status(), message);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_TRUE(std::filesystem::is_empty(gameDir + "/id1"));
}

TEST_F(FamilySave, ServerRenamesAreAWarningAfterTheSave) {
  pickNick(Family::QuakeWorld, "A#;");
  EXPECT_FALSE(ui->saveAs("q.cfg"));
  EXPECT_EQ(script("q.cfg"), "name \"A#;\"\r\n");
  // The file is written first, and the status then warns that mvdsv servers rename the nick for
  // these characters.
  EXPECT_EQ(ui->status(), "Nick saved at q.cfg. mvdsv servers rename it \"unnamed\" for # ;");
}

TEST_F(FamilySave, TheStatusTipSaysWhereTheScriptIsAndWhatToType) {
  pickNick(Family::NetQuake, "ABC");
  EXPECT_FALSE(ui->saveAs("my nick.cfg"));
  EXPECT_EQ(ui->status(), "Nick saved at my nick.cfg");
  // The tip joins the script's native path with the exec command, the file name quoted because it
  // holds a space.
  EXPECT_EQ(ui->label("error")->toolTip(),
            QDir::toNativeSeparators(QString::fromStdString(gameDir) + "/id1/my nick.cfg") +
                "\nIn the game's console type: exec \"my nick.cfg\"");
  // Any later message replaces the tip with the text.
  ui->markStatus();
  EXPECT_EQ(ui->label("error")->toolTip(), "");
}

} // namespace
