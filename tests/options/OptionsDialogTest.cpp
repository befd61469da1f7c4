// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/FolderDialog.h"
#include "options/OptionsDriver.h"
#include "options/OptionsForm.h"
#include "platform/CurrentDirectory.h"
#include "settings/EngineChoice.h"
#include "settings/SettingsFile.h"
#include "support/GlyphnickRun.h"
#include "widgets/WarningColour.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

class OptionsDialog : public GlyphnickRun {
protected:
  void SetUp() override {
    // With no game found the list opens in the home folder: here the start-up folder, as before.
    startDir = platform::currentDirectory();
    for (const char *name : {"HOME", "USERPROFILE"}) {
      oldHome.emplace_back(name, qgetenv(name));
      qputenv(name, QByteArray::fromStdString(startDir));
    }
    start();
    // The start-up folder stands for a game folder, so that Ok may store it.
    fs::create_directory(dir.file("id1"));
    fs::create_directory(dir.file("elsewhere"));
    fs::create_directories(dir.file("usb/quake"));
  }

  // The drives a test's dialog offers: the root and a stick, with the selector shown as the
  // next showing of the dialog shows it for two roots.
  void plugIn(OptionsDriver &dialog) const {
    dialog.drives().setRootSource([usb = dir.file("usb")] { return std::vector<std::string>{"/", usb}; });
    dialog.drives().setVisible(true);
  }

  // Shows Options and works the dialog from inside its modal loop. The act must leave the
  // dialog; a dialog still open afterwards fails the test and is closed, so nothing blocks.
  void withOptions(const std::function<void(OptionsDriver &)> &act) {
    bool shown = false;
    whenModalShown([&](QWidget *modal) {
      shown = modal == program->Form2;
      OptionsDriver dialog(modal);
      act(dialog);
      if (modal->isVisible()) {
        ADD_FAILURE() << "the dialog is still open";
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
      }
    });
    ui->click("Options");
    EXPECT_TRUE(shown);
  }

  // Browsing never changes the current directory; this stands for anything that did, so
  // that leaving the dialog has something to put right.
  void wanderOff() const { platform::setCurrentDirectory(dir.file("elsewhere")); }

  std::string settings() const { return readFile(dir.file("tilk.set")); }

  // The program's files are still found: a click on the picture shows its glyph silently.
  void expectProgramFilesFound() {
    EXPECT_EQ(platform::currentDirectory(), startDir);
    const std::string before = nick();
    ui->clickCell(1, 2);
    EXPECT_EQ(nick(), before + "A");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
  }

  void TearDown() override {
    for (const auto &[name, value] : oldHome)
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
    options::setFolderDialog(nullptr);
  }

  std::string startDir;
  std::vector<std::pair<const char *, QByteArray>> oldHome;
};

TEST_F(OptionsDialog, LooksAsDesigned) {
  EXPECT_EQ(program->Form2->startDir(), startDir);
  EXPECT_FALSE(program->Form2->isVisible());
  withOptions([&](OptionsDriver &dialog) {
    QDialog *window = dialog.window();
    // The design's "Form2" was the framework's default name showing through.
    // and the title agrees with the heading.
    EXPECT_EQ(window->windowTitle(), "Options: Quake Directory");
    EXPECT_EQ(window->pos(), QPoint(194, 25));
    // Taller than designed: the found installations above the list, a list that shows fifteen
    // folders, and below it the path field, the folder line, the engine row and the engine Play
    // starts.
    EXPECT_EQ(window->size(), QSize(337, 525));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "resizable";
    EXPECT_EQ(window->font().pixelSize(), 11);

    const std::vector<std::pair<const char *, QRect>> places = {
        {"DirectoryListBox1", {16, 114, 169, 241}},
        {"DriveComboBox1", {16, 360, 169, 19}},
        {"Ok", {200, 114, 121, 33}},
        {"Cancel", {200, 170, 121, 33}},
        {"Browse", {200, 322, 121, 33}},
        {"FolderPath", {64, 386, 257, 21}},
        {"FolderLine", {16, 412, 305, 16}},
        {"EngineBox", {16, 450, 305, 19}},
        {"PlayBox", {16, 494, 305, 19}},
    };
    for (const auto &[name, geometry] : places)
      EXPECT_EQ(dialog.find<QWidget>(name)->geometry(), geometry) << name;
    EXPECT_EQ(dialog.find<QPushButton>("Ok")->text(), "Ok");
    EXPECT_EQ(dialog.find<QPushButton>("Cancel")->text(), "Cancel");
    EXPECT_EQ(dialog.find<QLabel>("EngineLabel")->pos(), QPoint(16, 434));
    EXPECT_EQ(dialog.find<QLabel>("FolderPathLabel")->buddy(), dialog.find<QWidget>("FolderPath"));
    EXPECT_TRUE(dialog.find<QPushButton>("Ok")->isDefault()) << "Return presses Ok";
    EXPECT_EQ(dialog.find<QLabel>("EngineLabel")->text(), "&Engine:");
    QStringList engines;
    for (int i = 0; i < dialog.engines().count(); ++i)
      engines << dialog.engines().itemText(i);
    EXPECT_EQ(engines,
              QStringList({"NetQuake (Quakespasm, Ironwail, vkQuake)", "QuakeWorld (ezQuake, FTE)", "DarkPlaces"}));
    // Every control shows whole inside the window.
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(window->rect().contains(control->geometry())) << control->objectName().toStdString();
    EXPECT_GE(dialog.engines().width(), dialog.engines().sizeHint().width());

    // The heading shows whole, as large as the design font allows, inside the window.
    const QLabel *label = dialog.find<QLabel>("Label1");
    EXPECT_EQ(label->text(), "Select your Quake Directory");
    EXPECT_EQ(label->pos(), QPoint(16, 16));
    EXPECT_LE(label->font().pixelSize(), 24);
    EXPECT_GE(label->font().pixelSize(), 18);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_TRUE(window->rect().contains(label->geometry()));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto &list = dialog.list();
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 16);

    // Focus starts on the drive selector, and Tab walks the design's order round, with the
    // engine choices after the folder and before the buttons.
    // The window system may activate the dialog a moment after it is shown.
    EXPECT_EQ(settledFocus(window), &dialog.drives());
    for (const char *next :
         {"DirectoryListBox1", "FolderPath", "Browse", "EngineBox", "PlayBox", "Ok", "Cancel", "DriveComboBox1"}) {
      keyIntoFocus(Qt::Key_Tab);
      EXPECT_EQ(focusName(), next);
    }
    dialog.press("Cancel");
  });
}

// Linux with nothing mounted but "/" has no drives to choose: the selector shows only where there
// is a choice, and comes back at the next showing once a stick is in.
TEST_F(OptionsDialog, TheDriveSelectorShowsOnlyWhereThereIsMoreThanOneRoot) {
  std::vector<std::string> roots = {"/"};
  const auto showing = [&] {
    bool visible = false;
    withOptions([&](OptionsDriver &dialog) {
      dialog.drives().setRootSource([&] { return roots; });
      dialog.press("Cancel");
    });
    withOptions([&](OptionsDriver &dialog) {
      visible = dialog.drives().isVisible();
      EXPECT_TRUE(dialog.list().isVisible());
      dialog.press("Cancel");
    });
    return visible;
  };
  EXPECT_FALSE(showing());
  roots.push_back(dir.file("usb"));
  EXPECT_TRUE(showing());
}

TEST_F(OptionsDialog, OkWithoutBrowsingStoresTheStartupDirectory) {
  withOptions([&](OptionsDriver &dialog) {
    EXPECT_EQ(dialog.list().Directory(), startDir);
    // Made after start-up, and listed all the same.
    EXPECT_NE(itemFor(dialog.list(), dir.file("elsewhere")), nullptr);
    wanderOff();
    dialog.press("Ok");
    EXPECT_FALSE(dialog.isOpen());
  });
  EXPECT_EQ(settings(), startDir + "\r\n");
  EXPECT_FALSE(exists(dir.file("elsewhere/tilk.set")));
  expectProgramFilesFound();
}

TEST_F(OptionsDialog, OkStoresTheDirectoryOpenedByteForByte) {
  const std::string odd = "Quake 1 \xE9t\xC3\xA9 [id]";
  for (const std::string &game : {dir.file(odd), dir.file("quake"), dir.file("usb")})
    fs::create_directories(game + "/id1");
  fs::create_directories(dir.file("quake/maps"));
  struct Case {
    const char *how;
    std::function<void(OptionsDriver &)> browse;
    std::string opened;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"double-click on a folder", [&](auto &d) { d.open(dir.file(odd)); }, dir.file(odd), dir.file(odd)},
      {"Enter on a folder", [&](auto &d) { d.open(dir.file("quake"), true); }, dir.file("quake"), dir.file("quake")},
      {"the parent level",
       [&](auto &d) {
         d.list().setDirectory(dir.file("quake/maps"));
         d.open(dir.file("quake"));
       },
       dir.file("quake"), dir.file("quake")},
      {"id1 itself, which stores the game folder above it",
       [&](auto &d) {
         d.open(dir.file("quake"));
         d.open(dir.file("quake/id1"));
       },
       dir.file("quake/id1"), dir.file("quake")},
      {"another drive",
       [&](auto &d) {
         plugIn(d);
         chooseDrive(d.drives(), 1);
       },
       dir.file("usb"), dir.file("usb")},
  };
  for (const auto &c : cases) {
    withOptions([&](OptionsDriver &dialog) {
      dialog.list().setDirectory(startDir);
      c.browse(dialog);
      EXPECT_EQ(dialog.list().Directory(), c.opened) << c.how;
      dialog.press("Ok");
    });
    // Rewritten whole each time: one line, never two, and read back as it was stored.
    EXPECT_EQ(settings(), c.stored + "\r\n") << c.how;
    EXPECT_EQ(settings::readGameDirectory(), c.stored) << c.how;
  }
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(OptionsDialog, LeavingWithoutOkTouchesNothingAndKeepsTheBrowsedDirectory) {
  struct Way {
    const char *how;
    std::function<void(OptionsDriver &)> leave;
    const char *settingsBefore;
  };
  const std::vector<Way> ways = {
      {"Cancel", [](auto &d) { d.press("Cancel"); }, nullptr},
      {"close box", [](auto &d) { d.window()->close(); }, "C:\\QUAKE\r\n"},
      {"Escape", [](auto &d) { QTest::keyClick(&d.list(), Qt::Key_Escape); }, "/games/quake\r\n"},
  };
  for (const auto &way : ways) {
    if (way.settingsBefore)
      writeFile(dir.file("tilk.set"), way.settingsBefore);
    withOptions([&](OptionsDriver &dialog) {
      plugIn(dialog);
      dialog.list().setDirectory(startDir);
      chooseDrive(dialog.drives(), 1);
      dialog.open(dir.file("usb/quake"));
      wanderOff();
      way.leave(dialog);
    });
    EXPECT_EQ(exists(dir.file("tilk.set")), way.settingsBefore != nullptr) << way.how;
    if (way.settingsBefore) {
      EXPECT_EQ(settings(), way.settingsBefore) << way.how;
    }
    expectProgramFilesFound();
    // The next showing opens where the last one left off.
    withOptions([&](OptionsDriver &dialog) {
      EXPECT_EQ(dialog.list().Directory(), dir.file("usb/quake")) << way.how;
      EXPECT_EQ(dialog.drives().Drive(), dir.file("usb")) << way.how;
      dialog.press("Cancel");
    });
  }
}

TEST_F(OptionsDialog, AReadOnlySettingsFileIsReportedAndOkRetries) {
  writeFile(dir.file("tilk.set"), "/old\r\n");
  makeReadOnly(dir.file("tilk.set"));
  fs::create_directories(dir.file("quake/id1"));
  withOptions([&](OptionsDriver &dialog) {
    dialog.open(dir.file("quake"));
    wanderOff();
    dialog.press("Ok");
    EXPECT_EQ(boxes.texts(), QStringList{"File access denied."});
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(settings(), "/old\r\n");
    EXPECT_EQ(platform::currentDirectory(), startDir);

    fs::permissions(dir.file("tilk.set"), fs::perms::owner_write, fs::perm_options::add);
    dialog.press("Ok");
    EXPECT_FALSE(dialog.isOpen());
  });
  EXPECT_EQ(settings(), dir.file("quake") + "\r\n");
  EXPECT_EQ(boxes.texts().size(), 1);
}

// What the folder line shows, as a player reads it.
struct LineSeen {
  QString text;
  QString tip;
  bool warning;
};

LineSeen lineOf(const OptionsDriver &dialog) {
  const options::FolderLine &line = dialog.folderLine();
  const QColor ink = line.palette().color(QPalette::WindowText);
  const QPalette &window = dialog.window()->palette();
  const bool warning = ink == widgets::warningColour(window);
  EXPECT_TRUE(warning || ink == window.color(QPalette::WindowText)) << ink.name().toStdString();
  // Shortened when it must be, never cut off.
  EXPECT_LE(line.fontMetrics().horizontalAdvance(line.text()), line.width()) << line.text().toStdString();
  return {line.text(), line.toolTip(), warning};
}

// Whether `shown` is `whole`, or `whole` with a part of it replaced by one ellipsis.
bool shortens(const QString &shown, const QString &whole) {
  const auto parts = shown.split(QChar(0x2026));
  if (parts.size() == 1)
    return shown == whole;
  return parts.size() == 2 && parts[0].size() + parts[1].size() < whole.size() && whole.startsWith(parts[0]) &&
         whole.endsWith(parts[1]);
}

TEST_F(OptionsDialog, TheLineNamesTheFolderOkStoresOrWhyItCannot) {
  const std::string deep = dir.file("games/" + std::string(60, 'q') + "/quake");
  fs::create_directories(dir.file("quake/id1"));
  fs::create_directories(deep + "/id1");
  fs::create_directories(dir.file("linked"));
  fs::create_directory_symlink(dir.file("quake/id1"), dir.file("linked/id1"));
  fs::create_directories(dir.file("notafolder"));
  writeFile(dir.file("notafolder/id1"), "a file");
  fs::create_directories(dir.file("ID1case/ID1"));
  struct Case {
    std::string folder;
    bool hasId1;
  };
  const std::vector<Case> cases = {
      {dir.file("quake"), true},      {deep, true},       {dir.file("linked"), true},
      {dir.file("elsewhere"), false}, {dir.path(), true}, {dir.file("notafolder"), false},
      {dir.file("ID1case"), true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.folder);
    withOptions([&](OptionsDriver &dialog) {
      dialog.list().setDirectory(fs::path(c.folder).parent_path().native());
      dialog.open(c.folder);
      const LineSeen seen = lineOf(dialog);
      const QString folder = QString::fromStdString(c.folder);
      const QString whole = c.hasId1 ? "Ok stores " + folder : "No id1 folder in " + folder + ", Ok cannot store it";
      EXPECT_TRUE(shortens(seen.text, whole)) << seen.text.toStdString();
      // Only the folder is ever shortened.
      EXPECT_TRUE(seen.text.startsWith(c.hasId1 ? "Ok stores /" : "No id1 folder in /"));
      EXPECT_EQ(seen.tip, folder);
      EXPECT_EQ(seen.warning, !c.hasId1);
      EXPECT_EQ(dialog.find<QPushButton>("Ok")->isEnabled(), c.hasId1);
      dialog.press("Ok");
      EXPECT_EQ(dialog.isOpen(), !c.hasId1);
      if (dialog.isOpen())
        dialog.press("Cancel");
    });
    // A folder without id1 would make every save fail: it is never stored.
    if (c.hasId1)
      EXPECT_EQ(settings(), c.folder + "\r\n");
    else
      EXPECT_FALSE(exists(dir.file("tilk.set")) && settings() == c.folder + "\r\n");
  }
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(OptionsDialog, TheListStartsAtTheStoredFolderWhileItExists) {
  fs::create_directories(dir.file("usb/quake/id1"));
  fs::create_directories(dir.file("gone"));
  struct Case {
    const char *what;
    std::string stored;
    std::string start;
  };
  const std::vector<Case> cases = {
      {"an existing folder", dir.file("usb/quake"), dir.file("usb/quake")},
      {"a vanished folder", dir.file("gone"), startDir},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(dir.file("tilk.set"), c.stored + "\r\n");
    fs::remove_all(dir.file("gone"));
    start();
    withOptions([&](OptionsDriver &dialog) {
      plugIn(dialog);
      EXPECT_EQ(dialog.list().Directory(), c.start);
      EXPECT_EQ(dialog.list().currentItem(), itemFor(dialog.list(), c.start));
      EXPECT_EQ(lineOf(dialog).tip, QString::fromStdString(c.start));
      EXPECT_EQ(dialog.drives().Drive(), c.start == startDir ? "/" : dir.file("usb"));
      dialog.press("Ok");
    });
    EXPECT_EQ(settings(), c.start + "\r\n");
    expectProgramFilesFound();
  }
}

// A single click only highlights a folder: Ok stores the folder the line shows, the open one.
TEST_F(OptionsDialog, ASingleClickThenOkStoresTheFolderTheLineShows) {
  fs::create_directories(dir.file("quake/id1"));
  withOptions([&](OptionsDriver &dialog) {
    const LineSeen before = lineOf(dialog);
    QListWidgetItem *quake = itemFor(dialog.list(), dir.file("quake"));
    ASSERT_NE(quake, nullptr);
    QTest::mouseClick(dialog.list().viewport(), Qt::LeftButton, {}, dialog.list().visualItemRect(quake).center());
    EXPECT_EQ(dialog.list().currentItem(), quake);
    const LineSeen after = lineOf(dialog);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.tip, QString::fromStdString(startDir));
    dialog.press("Ok");
  });
  EXPECT_EQ(settings(), startDir + "\r\n");
}

TEST_F(OptionsDialog, OkStoresTheEngineAndTheNextShowingShowsIt) {
  withOptions([&](OptionsDriver &dialog) {
    EXPECT_EQ(dialog.engines().currentText(), "NetQuake (Quakespasm, Ironwail, vkQuake)");
    dialog.press("Ok");
  });
  EXPECT_EQ(readFile(dir.file("glyphnick.ini")), "engine=netquake\r\n");
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t index : {2, 1, 0}) {
      const engine::Family family = engine::kFamilies[index];
      withOptions([&](OptionsDriver &dialog) {
        chooseEntry(dialog.engines(), int(index));
        dialog.press("Ok");
      });
      EXPECT_EQ(settings::chosenFamily(), family);
      // The engine never goes into tilk.set, which stays the game folder's one line.
      EXPECT_EQ(settings(), startDir + "\r\n");
      withOptions([&](OptionsDriver &dialog) {
        EXPECT_EQ(dialog.engines().currentText().toStdString(), engine::displayName(family));
        dialog.press("Cancel");
      });
    }
}

TEST_F(OptionsDialog, LeavingWithoutOkStoresNoEngine) {
  const std::vector<std::pair<const char *, std::function<void(OptionsDriver &)>>> ways = {
      {"Cancel", [](auto &d) { d.press("Cancel"); }},
      {"Escape", [](auto &d) { QTest::keyClick(&d.engines(), Qt::Key_Escape); }},
      {"close box", [](auto &d) { d.window()->close(); }},
  };
  for (const char *before : {"", "engine=quakeworld\r\n"}) {
    if (*before)
      writeFile(dir.file("glyphnick.ini"), before);
    for (const auto &[how, leave] : ways) {
      SCOPED_TRACE(how);
      withOptions([&](OptionsDriver &dialog) {
        chooseEntry(dialog.engines(), 2);
        leave(dialog);
      });
      EXPECT_EQ(exists(dir.file("glyphnick.ini")), *before != '\0');
      if (*before) {
        EXPECT_EQ(readFile(dir.file("glyphnick.ini")), before);
      }
      EXPECT_FALSE(exists(dir.file("tilk.set")));
      // What was stored is shown again, not what was left behind.
      withOptions([&](OptionsDriver &dialog) {
        EXPECT_EQ(dialog.engines().currentIndex(), *before ? 1 : 0);
        dialog.press("Cancel");
      });
    }
  }
}

} // namespace

namespace {

// Return on the open folder, or on the engine choice, presses Ok; on another folder it opens it.
TEST_F(OptionsDialog, ReturnPressesOk) {
  fs::create_directories(dir.file("quake/id1"));
  withOptions([&](OptionsDriver &dialog) {
    dialog.list().setFocus();
    QTest::keyClick(&dialog.list(), Qt::Key_Return);
  });
  EXPECT_EQ(settings(), startDir + "\r\n");
  withOptions([&](OptionsDriver &dialog) {
    dialog.list().setCurrentItem(itemFor(dialog.list(), dir.file("quake")));
    QTest::keyClick(&dialog.list(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isOpen()) << "Return opened the folder";
    EXPECT_EQ(dialog.list().Directory(), dir.file("quake"));
    dialog.engines().setFocus();
    QTest::keyClick(&dialog.engines(), Qt::Key_Return);
  });
  EXPECT_EQ(settings(), dir.file("quake") + "\r\n");
}

// A folder typed or pasted is checked as one opened in the list: id1 in it, or Ok stays off.
TEST_F(OptionsDialog, TheFolderFieldTakesATypedOrPastedFolder) {
  fs::create_directories(dir.file("games/quake/id1"));
  fs::create_directories(dir.file("games/empty"));
  struct Case {
    const char *what;
    std::string typed;
    std::string opened; // the list's folder afterwards; "" when it stays where it was
    bool ok;
  };
  const std::vector<Case> cases = {
      {"a game folder", dir.file("games/quake"), dir.file("games/quake"), true},
      {"its id1", dir.file("games/quake/id1"), dir.file("games/quake/id1"), true},
      {"with blanks and quotes", "  \"" + dir.file("games/quake") + "\" ", dir.file("games/quake"), true},
      {"a folder without id1", dir.file("games/empty"), dir.file("games/empty"), false},
      // Typed a key at a time, the list follows as far as the text names a folder.
      {"no such folder", dir.file("games/nothing"), dir.file("games"), false},
      {"a relative folder", "games/quake", "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    withOptions([&](OptionsDriver &dialog) {
      dialog.list().setDirectory(startDir);
      auto *field = dialog.find<QLineEdit>("FolderPath");
      EXPECT_EQ(field->text().toStdString(), startDir) << "the field shows the list's folder";
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, QString::fromStdString(c.typed));
      EXPECT_EQ(field->text().toStdString(), c.typed) << "the field keeps what was typed";
      EXPECT_EQ(dialog.list().Directory(), c.opened.empty() ? startDir : c.opened);
      EXPECT_EQ(dialog.find<QPushButton>("Ok")->isEnabled(), c.ok);
      EXPECT_EQ(lineOf(dialog).warning, !c.ok);
      if (c.ok)
        dialog.press("Ok");
      else
        dialog.press("Cancel");
    });
    if (c.ok) {
      EXPECT_EQ(settings(), dir.file("games/quake") + "\r\n");
    }
  }

  // Pasted with Ctrl+V, as from a file manager.
  fs::remove(dir.file("tilk.set"));
  QApplication::clipboard()->setText(QString::fromStdString("'" + dir.file("games/quake") + "'\n"));
  withOptions([&](OptionsDriver &dialog) {
    auto *field = dialog.find<QLineEdit>("FolderPath");
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.list().Directory(), dir.file("games/quake"));
    dialog.press("Ok");
  });
  EXPECT_EQ(settings(), dir.file("games/quake") + "\r\n");
}

// A folder typed without its root, in either system's spelling, says why it cannot be stored.
TEST_F(OptionsDialog, AFolderTypedWithoutItsRootIsNotAWholePath) {
  for (const QString typed :
       {QStringLiteral("Games\\Quake"), QStringLiteral("C:Games\\Quake"), QStringLiteral("games/quake")}) {
    SCOPED_TRACE(typed.toStdString());
    withOptions([&](OptionsDriver &dialog) {
      auto *field = dialog.find<QLineEdit>("FolderPath");
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, typed);
      const LineSeen seen = lineOf(dialog);
      EXPECT_EQ(seen.text, typed + " is not a whole path, Ok cannot store it");
      EXPECT_TRUE(seen.warning);
      EXPECT_FALSE(dialog.find<QPushButton>("Ok")->isEnabled());
      dialog.press("Cancel");
    });
  }
}

TEST_F(OptionsDialog, BrowseAsksTheSystemsFolderDialog) {
  fs::create_directories(dir.file("games/quake/id1"));
  QString caption, startedAt;
  QString answer = QString::fromStdString(dir.file("games/quake"));
  options::setFolderDialog([&](QWidget *, const QString &title, const QString &start) {
    caption = title;
    startedAt = start;
    return answer;
  });
  withOptions([&](OptionsDriver &dialog) {
    dialog.list().setDirectory(startDir);
    dialog.press("Browse");
    EXPECT_EQ(caption, "Select your Quake Directory");
    EXPECT_EQ(startedAt.toStdString(), startDir) << "it starts where the list is";
    EXPECT_EQ(dialog.list().Directory(), dir.file("games/quake"));
    EXPECT_EQ(dialog.find<QLineEdit>("FolderPath")->text().toStdString(), dir.file("games/quake"));
    // Cancelled: nothing moves.
    answer.clear();
    dialog.press("Browse");
    EXPECT_EQ(dialog.list().Directory(), dir.file("games/quake"));
    EXPECT_TRUE(dialog.find<QPushButton>("Ok")->isEnabled());
    dialog.press("Ok");
  });
  EXPECT_EQ(settings(), dir.file("games/quake") + "\r\n");
}

// Hidden folders stay out of the list as in the system's file browsers; typed, one still opens.
TEST_F(OptionsDialog, HiddenFoldersAreNotListedButOpenWhenTyped) {
  fs::create_directories(dir.file(".steam/quake/id1"));
  withOptions([&](OptionsDriver &dialog) {
    dialog.list().setDirectory(startDir);
    EXPECT_EQ(itemFor(dialog.list(), dir.file(".steam")), nullptr);
    EXPECT_NE(itemFor(dialog.list(), dir.file("elsewhere")), nullptr);
    auto *field = dialog.find<QLineEdit>("FolderPath");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromStdString(dir.file(".steam/quake")));
    EXPECT_EQ(dialog.list().Directory(), dir.file(".steam/quake"));
    EXPECT_NE(itemFor(dialog.list(), dir.file(".steam")), nullptr) << "a level of the open path";
    dialog.press("Ok");
  });
  EXPECT_EQ(settings(), dir.file(".steam/quake") + "\r\n");
}

// With no game found and none stored, the list opens in the player's home, not in the folder of
// Glyphnick's own files.
TEST_F(OptionsDialog, WithNoGameTheListOpensInTheHomeFolder) {
  fs::create_directories(dir.file("home/quake"));
  for (const char *name : {"HOME", "USERPROFILE"})
    qputenv(name, QByteArray::fromStdString(dir.file("home")));
  withOptions([&](OptionsDriver &dialog) {
    EXPECT_EQ(dialog.list().Directory(), dir.file("home"));
    EXPECT_NE(itemFor(dialog.list(), dir.file("home/quake")), nullptr);
    EXPECT_FALSE(dialog.find<QPushButton>("Ok")->isEnabled()) << "no id1 in the home folder";
    dialog.press("Cancel");
  });
  expectProgramFilesFound();
}

} // namespace
