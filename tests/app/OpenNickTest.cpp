// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"
#include "engine/NameRules.h"
#include "scratch/ScratchGlyph.h"
#include "settings/EngineChoice.h"
#include "settings/Settings.h"
#include "support/GlyphnickRun.h"

#include <QDialogButtonBox>
#include <QFileDialog>

using namespace testing_support;
using engine::Family;

namespace {

// Each test starts the program and builds a game folder; open() drives the file dialog and leaves
// in startedIn the folder it showed, while pickNick and expectStripShows go through the
// code-to-cell mapping of the charset.
class OpenNick : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    makeGameFolder();
  }
  // Types a nick by clicking, in order, the cell that holds each byte's code; the cell is used
  // unchecked, so every byte passed has to have one.
  void pickNick(const std::string &bytes) {
    for (char c : bytes) {
      // Casting through uint8_t keeps bytes above 127 as codes 128 to 255 instead of negative char
      // values.
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(c));
      ui->clickCell(cell->column, cell->row);
    }
  }
  // Chooses File > Open (or presses Ctrl+O) and picks `path` in the file dialog.
  void open(const std::string &path, bool byShortcut = false) {
    // The handler is set before the command below opens the dialog, because the modal dialog runs
    // its own loop until answered; inside it the folder, the first filter, the chosen file and the
    // Open button are handled in turn.
    whenModalShown([&](QWidget *modal) {
      auto *dialog = qobject_cast<QFileDialog *>(modal);
      ASSERT_NE(dialog, nullptr);
      startedIn = dialog->directory().absolutePath();
      EXPECT_EQ(dialog->nameFilters().value(0), "Name scripts (*.cfg)");
      dialog->selectFile(QString::fromStdString(path));
      // The Open button is found only in Qt's widget-based dialog, which has a button box among
      // its children.
      auto *buttons = dialog->findChild<QDialogButtonBox *>();
      ASSERT_NE(buttons, nullptr);
      QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    });
    if (byShortcut)
      QTest::keyClick(program->Form1.get(), Qt::Key_O, Qt::ControlModifier);
    else
      ui->chooseMenu("File1", "openItem");
  }
  // Every cell shows the glyph of its byte, and the rest are blank.
  void expectStripShows(const std::string &bytes) {
    // Strip cells are numbered 1 to 15; for a two-byte nick "AB", cells 1 and 2 show A and B and
    // cells 3 to 15 must be blank.
    for (int k = 1; k <= 15; ++k) {
      if (k > static_cast<int>(bytes.size())) {
        EXPECT_EQ(ui->cellIndices(k), kBlankGlyph) << k;
        continue;
      }
      // A byte whose code has no cell is expected to show the placeholder glyph, as codes 1 and 14
      // do in the long-name test below.
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(bytes[k - 1]));
      const auto placeholder = scratch::placeholderGlyph();
      EXPECT_EQ(ui->cellIndices(k),
                cell ? fixtureGlyph(cell->column, cell->row) : std::string(placeholder.begin(), placeholder.end()))
          << k;
    }
  }
  std::string id1(const std::string &name) const { return gameDir + "/id1/" + name; }

  // Overwritten by each open(), so after a loop it holds the folder of the last dialog shown.
  QString startedIn;
};

// For each family the nick is cleared, picked, saved, cleared and opened; it must come back byte
// for byte, and the status must name that family's rules.
TEST_F(OpenNick, OpensEveryNickThatSaveWroteForEachFamily) {
  const std::vector<std::pair<Family, std::string>> cases = {
      {Family::NetQuake, "A$\\^;\xC1\x8B\x0B\x1C//x"},
      {Family::QuakeWorld, "A$G^1;#\xC1\x1C$x41"},
      {Family::DarkPlaces, "\\\\$$^1^^\xC1\x0B\x1C;//"},
  };
  for (const auto &[family, bytes] : cases) {
    settings::storeFamily(family);
    // Clears the nick left by the previous case, so the picks start from nothing.
    ui->click("Errase");
    pickNick(bytes);
    ASSERT_FALSE(ui->saveAs("round.cfg"));
    // Cleared again, so the nick compared after opening can only have come from the file.
    ui->click("Errase");
    // saveAs puts round.cfg in id1, where open then looks for it.
    open(id1("round.cfg"));
    EXPECT_EQ(nick(), bytes) << int(family);
    // Each of these nicks is written with its family's escapes, which the others read otherwise.
    EXPECT_EQ(ui->status(), "Nick opened from round.cfg, read as " +
                                QString::fromUtf8(engine::rulesFor(family).shortName.data()) + " reads it");
    expectStripShows(bytes);
  }
  // Qt names folders with "/" on every system and its dialog shows them in the system's own way,
  // so on Windows the game folder's "C:\\...\\id1" is the same folder as "C:/.../id1".
  EXPECT_EQ(startedIn, QDir::fromNativeSeparators(QString::fromStdString(gameDir + "/id1")));
}

TEST_F(OpenNick, TheNickOpenedIsNoUnsavedChange) {
  // Neither the quotes nor the CRLF line end belong to the nick, which reads as the two bytes
  // "ab".
  writeFile(id1("opened.cfg"), "name \"ab\"\r\n");
  pickNick("x");
  ASSERT_TRUE(program->Form1->isWindowModified());
  open(id1("opened.cfg"));
  ASSERT_EQ(nick(), "ab");
  EXPECT_FALSE(program->Form1->isWindowModified());
  pickNick("c");
  EXPECT_TRUE(program->Form1->isWindowModified());
}

// The four bytes a, backslash, b, dollar are saved with the backslash and the dollar doubled; read
// under the other family's rules those doubles stay, so the opened nick is six bytes long.
TEST_F(OpenNick, AScriptSavedForAnotherFamilySaysWhoseRulesReadIt) {
  settings::storeFamily(Family::DarkPlaces);
  pickNick("a\\b$");
  ASSERT_FALSE(ui->saveAs("dp.cfg"));
  ASSERT_EQ(readFile(id1("dp.cfg")), "name \"a\\\\b$$\"\r\n");
  settings::storeFamily(Family::NetQuake);
  ui->click("Errase");
  open(id1("dp.cfg"));
  EXPECT_EQ(nick(), "a\\\\b$$");
  EXPECT_EQ(ui->status(), "Nick opened from dp.cfg, read as NetQuake reads it");
}

TEST_F(OpenNick, CutsALongNameAndShowsBytesWithoutAGlyph) {
  // The name holds 1 + 13 + 1 + 4 = 19 bytes and follows an unrelated bind line; only its first 15
  // are kept, and the 1st and 15th have codes without a cell.
  writeFile(id1("long.cfg"), "bind k +jump\r\nname \"\x01"
                             "ABCDEFGHIJKLM\x0E"
                             "NOPQ\"\r\n");
  open(id1("long.cfg"), true);
  EXPECT_EQ(nick(), "\x01"
                    "ABCDEFGHIJKLM\x0E");
  EXPECT_EQ(ui->status(), "Nick opened from long.cfg, cut from 19 to 15 bytes, no glyph for code 1, 14 (checkered)");
  expectStripShows(nick());
  // Editing goes on from the opened nick.
  ui->click("BackSpace");
  // BackSpace took the 15th byte, code 14, so cell 15 is blank and the next pick, Z, takes that
  // place.
  EXPECT_EQ(ui->cellIndices(15), kBlankGlyph);
  pickNick("Z");
  EXPECT_EQ(nick(), "\x01"
                    "ABCDEFGHIJKLMZ");
}

TEST_F(OpenNick, AFileWithoutANameOrThatIsNoConfigChangesNothing) {
  pickNick("ABC");
  // "name" appears only inside a bind's quoted argument and on a comment line, so neither counts
  // as a name command.
  writeFile(id1("binds.cfg"), "bind k \"name Bound\"\r\n// name Commented\r\n");
  // The name line comes first, but the file, one line plus 1 MiB of spaces, is over the size
  // limit, so the status reports its size and no nick is read.
  writeFile(id1("big.cfg"), "name Big\r\n" + std::string(1024 * 1024, ' '));
  const std::vector<std::pair<std::string, QString>> cases = {
      {"binds.cfg", "No name command in binds.cfg, nick unchanged"},
      {"big.cfg", "Cannot open big.cfg: larger than 1 MB"},
  };
  for (const auto &[name, message] : cases) {
    open(id1(name));
    EXPECT_EQ(ui->status(), message);
    EXPECT_EQ(nick(), "ABC");
    expectStripShows("ABC");
  }
  // Both refusals show only on the status line, never in a message box.
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(OpenNick, AStripThatCannotShowTheNickLeavesTheNickAsItWas) {
  pickNick("AB");
  writeFile(id1("other.cfg"), "name XYZ\r\n");
  // The window has taken the game folder stored after its start, and its font, first.
  settings::current().refresh();
  // With tilk2.bmp gone, showing the opened nick fails with a box, and both the nick and the strip
  // keep the bytes picked before.
  std::filesystem::remove("tilk2.bmp");
  open(id1("other.cfg"));
  EXPECT_EQ(boxes.texts(), QStringList{"File not found."});
  EXPECT_EQ(nick(), "AB");
  EXPECT_EQ(program->Form1->strip().shownNick().bytes(), "AB");
}

TEST_F(OpenNick, CancellingTheFileDialogChangesNothing) {
  pickNick("AB");
  // The mark lets the last check prove that cancelling wrote nothing to the status line.
  ui->markStatus();
  whenModalShown([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
  ui->chooseMenu("File1", "openItem");
  EXPECT_EQ(nick(), "AB");
  EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark);
}

// Each family reads its own file or key; for example "^1Ra$$nger" followed by two backslashes
// opens as "Ra$nger" and one backslash, the leading ^1 dropped and each doubled character halved,
// while in "$GRa$$" the $G becomes one byte and $$ one dollar.
TEST_F(OpenNick, FromTheGameConfigReadsTheConfigTheFamilysEngineWrites) {
  // The status line names the family's rules when another family would read another name.
  const std::vector<std::tuple<Family, std::string, std::string, std::string, QString>> cases = {
      {Family::NetQuake, "id1/config.cfg", "bind w +forward\nname \"Ranger\xAE\"\nsensitivity \"7\"\n", "Ranger\xAE",
       "Nick opened from config.cfg"},
      {Family::DarkPlaces, "id1/config.cfg", "_cl_name \"^1Ra$$nger\\\\\"\n", "Ra$nger\\",
       "Nick opened from config.cfg, read as DarkPlaces reads it"},
      {Family::QuakeWorld, "ezquake/configs/config.cfg", "name \"$GRa$$\"\nteam red\n", "\x86Ra$",
       "Nick opened from config.cfg, read as QuakeWorld reads it"},
  };
  for (const auto &[family, file, text, bytes, status] : cases) {
    // Creates the folders on the file's path, which the game folder from SetUp may lack, as with
    // the configs folder of the third case.
    std::filesystem::create_directories(std::filesystem::path(gameDir + "/" + file).parent_path());
    writeFile(gameDir + "/" + file, text);
    settings::storeFamily(family);
    // Reads the config of the stored family directly, with no file dialog.
    ui->chooseMenu("Name1", "fromConfigItem");
    EXPECT_EQ(nick(), bytes) << file;
    EXPECT_EQ(ui->status(), status);
    expectStripShows(bytes);
  }
}

// DarkPlaces keeps its config in the home folder; the one there wins when it was written last.
TEST_F(OpenNick, FromTheGameConfigReadsTheOneDarkPlacesWroteInTheHomeFolder) {
  const std::string home = qEnvironmentVariable("HOME").toStdString();
  std::filesystem::create_directories(home + "/.darkplaces/id1");
  writeFile(id1("config.cfg"), "_cl_name \"Old\"\n");
  writeFile(home + "/.darkplaces/id1/config.cfg", "_cl_name \"New\"\n");
  // Dates the id1 config five minutes before the home one, so the home config counts as written
  // last and its "New" wins.
  std::filesystem::last_write_time(id1("config.cfg"),
                                   std::filesystem::last_write_time(home + "/.darkplaces/id1/config.cfg") -
                                       std::chrono::minutes(5));
  settings::storeFamily(Family::DarkPlaces);
  ui->chooseMenu("Name1", "fromConfigItem");
  EXPECT_EQ(nick(), "New");
  // Removes the folder made in the real home directory so it does not remain after the test.
  std::filesystem::remove_all(home + "/.darkplaces");
}

TEST_F(OpenNick, FromTheGameConfigSaysWhatIsMissing) {
  pickNick("AB");
  settings::storeFamily(Family::NetQuake);
  // A folder named config.cfg stands where the config is looked for.
  std::filesystem::create_directories(id1("config.cfg"));
  ui->chooseMenu("Name1", "fromConfigItem");
  EXPECT_EQ(ui->status(), "Cannot open config.cfg: it is a folder");
  // Without tilk.set no game folder is known, so the command stops before looking for a config.
  std::filesystem::remove("tilk.set");
  ui->chooseMenu("Name1", "fromConfigItem");
  EXPECT_EQ(ui->status(), "No game folder yet, choose it in Options");
  // Neither failure touches the nick or brings up a box.
  EXPECT_EQ(nick(), "AB");
  EXPECT_TRUE(boxes.texts().isEmpty());
}

} // namespace
