// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuideWindow.h"
#include "app/SavedPanel.h"
#include "options/OptionsDriver.h"
#include "options/OptionsForm.h"
#include "settings/EngineChoice.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <filesystem>
#include <utility>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Glyphnick's first start in a fresh home (HOME points into the test's folder), no tilk.set.
class FirstRun : public GlyphnickRun {
protected:
  void SetUp() override {
    home = dir.file("home");
    fs::create_directories(home);
    // Windows' home and program folders too, so that the machine's own Steam is never found.
    const std::string none = dir.file("none");
    for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{{"HOME", home},
                                                                                       {"USERPROFILE", home},
                                                                                       {"LOCALAPPDATA", none},
                                                                                       {"ProgramFiles", none},
                                                                                       {"ProgramFiles(x86)", none}}) {
      oldEnvironment.emplace_back(name, qgetenv(name));
      qputenv(name, QFile::encodeName(QString::fromStdString(value)));
    }
    // The fake pak0.pak holds no font: Glyphnick's own is shown, and the status line is free.
    writeFile("glyphnick.ini", "font=glyphnick\r\n");
  }
  // A folder below the home, in the system's own spelling.
  std::string inHome(const std::string &below) const { return dir.file("home/" + below); }
  // How the status line and the boxes show it: below "~" on Linux; whole on Windows, which has
  // no such short form for the home.
  QString shownInHome(const std::string &below) const {
#ifdef _WIN32
    return QString::fromStdString(inHome(below));
#else
    return QString::fromStdString("~/" + below);
#endif
  }
  static QString native(const std::string &path) {
    return QString::fromStdString(fs::u8path(path).make_preferred().u8string());
  }
  void TearDown() override {
    for (const auto &[name, value] : oldEnvironment)
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }

  // The game as an installer leaves it: id1 with pak0.pak.
  static std::string installGame(const std::string &folder) {
    fs::create_directories(folder + "/id1");
    writeFile(folder + "/id1/pak0.pak", "PACK");
    return folder;
  }
  void typeNick(const QString &text) { QTest::keyClicks(program->Form1.get(), text); }

  // Presses Save and works the dialog Options shown first, then saves as `name`.
  void saveThroughOptions(const std::function<void(OptionsDriver &)> &inOptions, const QString &name) {
    whenModalShown([&](QWidget *modal) {
      ASSERT_EQ(modal, program->Form2);
      OptionsDriver options(modal);
      inOptions(options);
      if (modal->isVisible())
        options.press("Cancel");
    });
    ui->saveAs(name);
  }

  std::string home;
  std::vector<std::pair<const char *, QByteArray>> oldEnvironment;
};

TEST_F(FirstRun, UsesTheOneInstallationFoundWithoutStoringIt) {
  const std::string steam = installGame(inHome(".local/share/Steam/steamapps/common/Quake"));
  start();
  EXPECT_EQ(ui->status(), "Using Quake in " + shownInHome(".local/share/Steam/steamapps/common/Quake"));
  EXPECT_FALSE(exists("tilk.set"));

  typeNick("ab");
  EXPECT_EQ(ui->status(), "") << "an edit clears the message";
  ui->saveAs("mynick.cfg");
  EXPECT_EQ(readFile(steam + "/id1/mynick.cfg"), "name \"ab\"\r\n");
  EXPECT_EQ(ui->status(), "Nick saved at mynick.cfg");
  // The save used it: now it is the stored folder.
  EXPECT_EQ(readFile("tilk.set"), steam + "\r\n");
}

// Steam's usual link: the game is found through ~/.steam/steam but shown where it really is, and
// the line about the game's font follows it instead of replacing it.
TEST_F(FirstRun, SaysWhereTheGameReallyIsAndThenTheFont) {
  const std::string real = installGame(home + "/.local/share/Steam/steamapps/common/Quake");
  fs::create_directories(home + "/.steam");
  fs::create_directory_symlink("../.local/share/Steam", home + "/.steam/steam");
  writeFile("glyphnick.ini", "font=game\r\n");
  start();
  // Shortened in the middle of the folder where both would not fit; the tooltip has them whole.
  const QLabel *line = ui->label("error");
  const QString shown = ui->status();
  EXPECT_TRUE(shown.startsWith("Using Quake in ~/.local/")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Quake. id1/pak0.pak")) << shown.toStdString();
  EXPECT_LE(line->x() + line->fontMetrics().horizontalAdvance(shown), program->Form1->centralWidget()->width());
  // The tooltip: the whole line where the line is shortened, then the folder whole.
  const QStringList tip = line->toolTip().split('\n');
  EXPECT_EQ(tip.back().toStdString(), fs::canonical(real).string());
  if (shown.contains(QChar(0x2026))) {
    ASSERT_EQ(tip.size(), 2) << line->toolTip().toStdString();
    EXPECT_TRUE(tip[0].startsWith("Using Quake in ~/.local/share/Steam/steamapps/common/Quake. id1/pak0.pak"))
        << tip[0].toStdString();
  } else {
    EXPECT_EQ(tip.size(), 1) << line->toolTip().toStdString();
  }

  // One install, one path: the save, the panel and the stored folder name it where it really is.
  typeNick("ab");
  ui->saveAs("mynick.cfg");
  const std::string realFolder = fs::canonical(real).string();
  EXPECT_EQ(readFile("tilk.set"), realFolder + "\r\n");
  const auto *where = program->Form1->findChild<QLabel *>("savedWhere");
  ASSERT_NE(where, nullptr);
  EXPECT_EQ(where->toolTip().toStdString(), realFolder + "/id1/mynick.cfg");
  EXPECT_FALSE(where->text().contains(".steam")) << where->text().toStdString();
}

TEST_F(FirstRun, LetsOptionsOfferSeveralInstallations) {
  const std::string first = installGame(inHome(".steam/steam/steamapps/common/Quake"));
  const std::string second = installGame(inHome("quake"));
  start();
  EXPECT_EQ(ui->status(), "Found 2 Quake folders: choose yours in Options");
  bool offered = false;
  whenModalShown([&](QWidget *modal) {
    OptionsDriver options(modal);
    auto *found = options.find<QComboBox>("FoundBox");
    EXPECT_TRUE(found->isVisible());
    ASSERT_EQ(found->count(), 2);
    EXPECT_EQ(found->itemText(1), shownInHome("quake"));
    EXPECT_EQ(found->itemData(1, Qt::ToolTipRole).toString().toStdString(), second);
    EXPECT_EQ(options.list().Directory(), first) << "the list opens at the first found";
    chooseEntry(*found, 1);
    EXPECT_EQ(options.list().Directory(), second);
    offered = true;
    options.press("Ok");
  });
  ui->click("Options");
  EXPECT_TRUE(offered);
  EXPECT_EQ(readFile("tilk.set"), second + "\r\n");
}

TEST_F(FirstRun, SaysHowToChooseTheFolderWhenNoneIsFound) {
  start();
  EXPECT_EQ(ui->status(), "Quake not found: choose its folder in Options");
  EXPECT_FALSE(exists("tilk.set"));
}

TEST_F(FirstRun, SaveAsksForTheFolderFirstAndGoesOn) {
  const std::string game = dir.file("games/quake");
  fs::create_directories(game + "/id1");
  start();
  typeNick("ab");
  bool prompted = false;
  saveThroughOptions(
      [&](OptionsDriver &options) {
        auto *prompt = options.find<QLabel>("Prompt");
        prompted = prompt->isVisible() && prompt->text() == "Choose the Quake folder first";
        options.list().setDirectory(game + "/id1");
        options.press("Ok");
      },
      "mynick.cfg");
  EXPECT_TRUE(prompted);
  EXPECT_EQ(readFile("tilk.set"), game + "\r\n") << "id1 itself stores its parent";
  EXPECT_EQ(readFile(game + "/id1/mynick.cfg"), "name \"ab\"\r\n");

  // Cancel in Options leaves the save there: nothing written, no error box.
  fs::remove("tilk.set");
  whenModalShown([&](QWidget *modal) { OptionsDriver(modal).press("Cancel"); });
  ui->click("Save");
  EXPECT_FALSE(exists("tilk.set"));
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(FirstRun, ARefusalShowsInABoxNamingTheCharacterAndFamily) {
  installGame(inHome("quake"));
  start();
  typeNick("a\"");
  ui->click("Save");
  EXPECT_EQ(ui->status(), "Double quote in nick, cannot save");
  EXPECT_EQ(boxes.texts(), QStringList{"Double quote in nick, cannot save for NetQuake."});

  settings::storeFamily(engine::Family::QuakeWorld);
  QTest::keyClick(program->Form1.get(), Qt::Key_Backspace);
  EXPECT_EQ(ui->status(), "") << "the quote is gone, and so is the message";
  typeNick("\\");
  ui->click("Save");
  EXPECT_EQ(boxes.texts().last(), "Backslash in nick, cannot save for QuakeWorld.");
}

TEST_F(FirstRun, AfterSavingShowsTheLineToTypeAndOffersTheAutoexecOnce) {
  const std::string game = installGame(inHome("quake"));
  writeFile(game + "/id1/autoexec.cfg", "bind q quit\r\ncolor 4\r\n");
  start();
  const auto *before = program->Form1->findChild<QWidget *>("savedPanel");
  EXPECT_TRUE(!before || !before->isVisible()) << "nothing saved yet";
  const int height = program->Form1->height();

  typeNick("ab");
  ui->saveAs("my nick.cfg");
  auto *panel = program->Form1->findChild<QWidget *>("savedPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(program->Form1->height(), height + app::SavedPanel::kHeight) << "the window makes room for it";
  const QString where = panel->findChild<QLabel *>("savedWhere")->toolTip();
  EXPECT_TRUE(where.endsWith(native("/id1/my nick.cfg"))) << where.toStdString();
  EXPECT_EQ(panel->findChild<QLineEdit *>("execLine")->text(), "exec \"my nick.cfg\"");
  QTest::mouseClick(panel->findChild<QPushButton *>("copyExec"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "exec \"my nick.cfg\"");

  auto *offer = panel->findChild<QPushButton *>("runAtStart");
  ASSERT_TRUE(offer->isVisible());
  QTest::mouseClick(offer, Qt::LeftButton);
  EXPECT_EQ(readFile(game + "/id1/autoexec.cfg"), "bind q quit\r\ncolor 4\r\nexec \"my nick.cfg\"\r\n");
  EXPECT_EQ(ui->status(), "Added to " + native("id1/autoexec.cfg"));
  EXPECT_FALSE(offer->isVisible()) << "offered once";
  EXPECT_EQ(panel->findChild<QLabel *>("autoexecNote")->text(), native("id1/autoexec.cfg") + " runs it at every start");

  // Saving the same script again offers nothing more.
  ui->saveAs("my nick.cfg");
  EXPECT_FALSE(offer->isVisible());
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

TEST_F(FirstRun, F1AndTheHelpButtonOpenTheGuideAndOnlyTheButtonAnswersUntilItCloses) {
  start();
  const QString found = ui->status();
  ASSERT_EQ(found, "Quake not found: choose its folder in Options");
  QTest::keyClick(program->Form1.get(), Qt::Key_F1);
  auto *guide = program->Form1->findChild<app::GuideWindow *>("guide");
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(ui->status(), found) << "F1 leaves the status line alone";
  const QString page = guide->findChild<QTextBrowser *>("guidePage")->toPlainText();
  for (const char *part : {"Options", "exec mynick.cfg", "Ctrl+B", "NetQuake", "QuakeWorld", "DarkPlaces", "$$"})
    EXPECT_TRUE(page.contains(QString::fromLatin1(part))) << part;
  guide->close();

  ui->chooseMenu("Help1", "guideItem");
  EXPECT_TRUE(guide->isVisible()) << "the menu opens the same guide";
  guide->close();

  EXPECT_EQ(ui->status(), found);

  // The button's answer covers the line while the guide is open; closing the guide brings it back.
  ui->click("Help");
  EXPECT_EQ(ui->status(), "No help ... wait");
  EXPECT_TRUE(guide->isVisible()) << "the button opens the same guide as F1";
  EXPECT_EQ(program->Form1->findChildren<app::GuideWindow *>().size(), 1);
  ui->click("Help");
  EXPECT_EQ(ui->status(), "No help ... wait");
  guide->close();
  EXPECT_EQ(ui->status(), found);

  // A newer message is not covered over by the old one.
  ui->click("Help");
  ui->clickCell(1, 2);
  ASSERT_EQ(ui->status(), "");
  guide->close();
  EXPECT_EQ(ui->status(), "");

  // The guide leaves no sideways scroll bar: its text wraps to its width.
  guide->show();
  auto *browser = guide->findChild<QTextBrowser *>("guidePage");
  QApplication::processEvents();
  EXPECT_FALSE(browser->horizontalScrollBar()->isVisible()) << "range " << browser->horizontalScrollBar()->maximum();
  guide->close();

  QString about;
  whenModalShown([&](QWidget *modal) {
    about = qobject_cast<QMessageBox *>(modal)->text();
    qobject_cast<QDialog *>(modal)->done(0);
  });
  ui->chooseMenu("Help1", "aboutItem");
  EXPECT_TRUE(about.contains(QStringLiteral("Glyphnick " GLYPHNICK_VERSION))) << about.toStdString();
  EXPECT_TRUE(about.contains("Licence: GPL-3.0-or-later"));
  EXPECT_TRUE(about.contains("https://"));
}

TEST_F(FirstRun, MenusComeInTheUsualOrderWithUniqueMnemonics) {
  start();
  QStringList titles;
  QString keys;
  for (QAction *entry : program->Form1->menuBar()->actions()) {
    titles << entry->text().remove('&');
    keys += entry->text().at(entry->text().indexOf('&') + 1).toLower();
    QString itemKeys;
    for (QAction *item : entry->menu()->actions()) {
      // The note under the game font says why; it is nothing to choose.
      if (item->isSeparator() || item->objectName() == "gameFontWhy")
        continue;
      const int amp = item->text().indexOf('&');
      ASSERT_GE(amp, 0) << item->text().toStdString() << " has no mnemonic";
      const QChar key = item->text().at(amp + 1).toLower();
      EXPECT_FALSE(itemKeys.contains(key)) << item->text().toStdString();
      itemKeys += key;
    }
  }
  EXPECT_EQ(titles, (QStringList{"File", "Name", "View", "Help"}));
  EXPECT_EQ(keys, "fnvh");
}

TEST_F(FirstRun, AfterTypingTheArrowKeysMoveTheNicksCursor) {
  start();
  // The picture has the focus first; typing hands the keys to the nick.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Varoz");
  typeNick("abc");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(nick(), "ac");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  typeNick("x");
  EXPECT_EQ(nick(), "xac");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  typeNick("y");
  EXPECT_EQ(nick(), "xacy");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(nick(), "xacy") << "Delete at the end does nothing";
}

} // namespace
