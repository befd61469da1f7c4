// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickSharing.h"
#include "options/OptionsForm.h"
#include "settings/PlayerLook.h"
#include "support/GlyphnickRun.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <csignal>
#include <map>
#include <sys/resource.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Everything a bad input could disturb besides the message it should show.
struct Snapshot {
  std::string nick;
  std::string settings;
  std::map<std::string, std::string> id1;
  std::vector<std::string> cells;

  bool operator==(const Snapshot &other) const {
    return nick == other.nick && settings == other.settings && id1 == other.id1 && cells == other.cells;
  }
};

class BadInput : public GlyphnickRun {
protected:
  void SetUp() override {
    makeGameFolder();
    writeFile(gameDir + "/id1/config.cfg", "bind w +forward\r\n");
  }

  Snapshot snapshot() const {
    Snapshot s;
    s.nick = program ? nick() : "";
    s.settings = readFile("tilk.set");
    for (const auto &entry : fs::directory_iterator(gameDir + "/id1"))
      s.id1[entry.path().filename().string()] = fs::is_regular_file(entry) ? readFile(entry.path().string()) : "<dir>";
    if (ui)
      for (int k = 1; k <= 15; ++k)
        s.cells.push_back(ui->cellIndices(k));
    return s;
  }
  QString lastBox() const { return boxes.texts().isEmpty() ? QString() : boxes.texts().last(); }
  void pickABC() {
    for (int c = 1; c <= 3; ++c)
      ui->clickCell(c, 2);
  }
};

struct FileCase {
  const char *what;
  std::function<void(const std::string &path)> make;
  QString message; // empty: no error
};

auto content(std::string bytes) {
  return [bytes](const std::string &path) { writeFile(path, bytes); };
}

TEST_F(BadInput, CharsetPicture) {
  const std::string good = fixtureCharset();
  std::string otherDepth = good;
  otherDepth[28] = 24; // 24 bits per pixel
  otherDepth[30] = 1;  // compressed
  const std::vector<FileCase> cases = {
      {"missing", [](auto &) {}, "File not found."},
      {"empty", content(""), "Read beyond end of file."},
      {"one byte short", content(good.substr(0, good.size() - 1)), "Read beyond end of file."},
      {"a directory", [](auto &path) { fs::create_directory(path); }, "Invalid filename."},
      {"unreadable",
       [&](auto &path) {
         writeFile(path, good);
         fs::permissions(path, fs::perms::none);
       },
       "File access denied."},
      {"much longer", content(good + std::string(100000, '\x55')), ""},
      {"24-bit compressed headers", content(otherDepth), ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir runDir;
    installProgramFiles(runDir, false);
    writeFile("tilk.set", gameDir + "\r\n");
    c.make(runDir.file("tilk.bmp"));
    ErrorBoxes runBoxes;
    app::Program run;
    EXPECT_EQ(runBoxes.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    MainWindowDriver runUi(*run.Form1);
    // A failed load leaves the strip without pictures; a good one shows it blank.
    for (int k = 1; k <= 15; ++k)
      EXPECT_EQ(runUi.cellIndices(k), c.message.isEmpty() ? kBlankGlyph : "") << "cell " << k;
    EXPECT_TRUE(run.session.Nick.empty());
    EXPECT_EQ(readFile("tilk.set"), gameDir + "\r\n");
    EXPECT_EQ(readFile(gameDir + "/id1/config.cfg"), "bind w +forward\r\n");
    if (c.message.isEmpty()) {
      EXPECT_EQ(run.session.GlyphTable.at(100, 7), fixturePixel(100, 7));
    }
  }
}

TEST_F(BadInput, SettingsFile) {
  const std::string spaced = dir.file("Quake Spiele \xE9\xC3\xA9");
  fs::create_directories(spaced + "/id1");
  writeFile(dir.file("plain-file"), "x");
  fs::create_directories(dir.file("gone"));
  struct Case {
    const char *what;
    std::function<void()> make;
    std::string savedAt; // where the script lands; empty: nowhere, Options asks for the folder
  };
  const std::vector<Case> cases = {
      {"missing", [] { fs::remove("tilk.set"); }, ""},
      {"empty", [] { writeFile("tilk.set", ""); }, ""},
      {"no line end", [this] { writeFile("tilk.set", gameDir); }, gameDir},
      {"LF only", [this] { writeFile("tilk.set", gameDir + "\nsecond line\n"); }, gameDir},
      {"spaces and non-ASCII bytes", [&] { writeFile("tilk.set", spaced + "\r\n"); }, spaced},
      {"a file, not a folder", [this] { writeFile("tilk.set", dir.file("plain-file") + "\r\n"); }, ""},
      {"a folder that is gone",
       [this] {
         writeFile("tilk.set", dir.file("gone") + "\r\n");
         fs::remove(dir.file("gone"));
       },
       ""},
  };
  start();
  pickABC();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    ui->markStatus();
    const Snapshot before = snapshot();
    if (!c.savedAt.empty()) {
      EXPECT_FALSE(ui->saveAs("x"));
      EXPECT_EQ(readFile(c.savedAt + "/id1/x"), "name \"ABC\"\r\n");
      EXPECT_EQ(ui->status(), "Nick saved at x");
      fs::remove(c.savedAt + "/id1/x");
      continue;
    }
    // A settings file that leads to no game folder: Save asks for one first, never fails.
    bool asked = false;
    whenModalShown([&](QWidget *modal) {
      asked = modal == program->Form2 && modal->findChild<QLabel *>("Prompt")->isVisible();
      qobject_cast<QDialog *>(modal)->reject();
    });
    ui->click("Save");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
    EXPECT_EQ(ui->status(), MainWindowDriver::kStatusMark);
    EXPECT_TRUE(snapshot() == before);
  }
}

// What the start says of tilk.set when no game is found: a line longer than any path is named,
// never cut short and taken for a folder; the file stays as it is.
TEST_F(BadInput, SettingsFileAtStart) {
  const struct {
    const char *what;
    std::string settings;
    QString status;
  } cases[] = {
      {"empty", "", "Quake not found: choose its folder in Options"},
      {"a folder longer than any path", "/" + std::string(5000, 'q') + "\r\n",
       "Folder in tilk.set is longer than the system takes: choose Quake's folder in Options"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("tilk.set", c.settings);
    start();
    EXPECT_EQ(ui->status(), c.status);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
    EXPECT_EQ(readFile("tilk.set"), c.settings);
    program.reset();
  }
}

// A glyphnick.ini a few bytes short of its limit takes no recent nick: the saved nick stays in
// Recent for this run, the status line says why it is not stored, and the file keeps every byte.
TEST_F(BadInput, PreferencesFileAtItsLimit) {
  const std::string head = "engine=netquake\r\n# ";
  const std::string preferences = head + std::string(65530 - head.size() - 2, 'x') + "\r\n";
  writeFile("glyphnick.ini", preferences);
  start();
  pickABC();
  EXPECT_FALSE(ui->saveAs("x"));
  program->Form1->sharing().writeRecent();
  EXPECT_EQ(ui->status(), "Recent not stored in glyphnick.ini: glyphnick.ini would grow past 64 KB: not written");
  EXPECT_EQ(readFile("glyphnick.ini"), preferences);
  EXPECT_EQ(program->Form1->findChild<QMenu *>(QStringLiteral("recentMenu"))->actions().size(), 1);
}

// Qt's file dialog keeps a history file of its own in the user's config: File > Open leaves none.
TEST_F(BadInput, TheFileDialogWritesNothingOfQtsOwn) {
  const QString qtFile =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
  const QFileInfo before(qtFile);
  start();
  whenModalShown([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
  ui->chooseMenu("File1", "openItem");
  const QFileInfo after(qtFile);
  EXPECT_EQ(after.exists(), before.exists());
  if (after.exists())
    EXPECT_EQ(after.lastModified(), before.lastModified());
  EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(BadInput, TypedFileName) {
  fs::create_directories(gameDir + "/id1/maps");
  // Where a name with folders would lead: it must stay empty.
  const std::string outside = gameDir + "/../outside";
  fs::create_directories(outside);
  struct Case {
    const char *what;
    QString name;
    std::string savedAt; // relative to the game directory; empty: nowhere
    QString message;     // the error box; empty: none
    QString status = ""; // the status line of a refused name
  };
  const QString fileNameOnly = "File name only: no folders";
  const QString noOption = "File name cannot start with - or +";
  const QString noBlankAtEnd = "File name cannot end with a blank";
  const std::vector<Case> cases = {
      // An empty field leaves Save disabled: the dialog stays open and says nothing.
      {"empty", "", "", ""},
      {"only blanks", "   ", "", "", noBlankAtEnd},
      {"a blank at the end", "mine.cfg ", "", "", noBlankAtEnd},
      {"blanks inside", "my nick.cfg", "id1/my nick.cfg", ""},
      {"into a missing folder", "cfg/nick.cfg", "", "", fileNameOnly},
      {"into an existing folder", "maps/nick.cfg", "", "", fileNameOnly},
      {"up out of id1", "../nick.cfg", "", "", fileNameOnly},
      {"far out of the game", "../../outside/far.cfg", "", "", fileNameOnly},
      {"the folder above", "..", "", "", fileNameOnly},
      {"dots in a name", "..nick..cfg", "id1/..nick..cfg", ""},
      {"300 characters", QString(300, 'n'), "", "Invalid filename."},
      {"an existing directory", "maps", "", "Invalid filename."},
      // Play hands the name to the engine, which would take these as an option or a command.
      {"an engine's option", "-game", "", "", noOption},
      {"an engine's command", "+quit", "", "", noOption},
      {"a dash inside", "my-nick.cfg", "id1/my-nick.cfg", ""},
  };
  start();
  pickABC();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ui->markStatus();
    const Snapshot before = snapshot();
    const auto boxesBefore = boxes.texts().size();
    EXPECT_EQ(ui->saveAs(c.name), c.name.isEmpty() || !c.message.isEmpty() || !c.status.isEmpty());
    if (!c.savedAt.empty()) {
      EXPECT_EQ(readFile(gameDir + "/" + c.savedAt), "name \"ABC\"\r\n");
      fs::remove(gameDir + "/" + c.savedAt);
    } else {
      EXPECT_EQ(boxes.texts().mid(boxesBefore), c.message.isEmpty() ? QStringList() : QStringList{c.message});
      EXPECT_EQ(ui->status(), c.status.isEmpty() ? MainWindowDriver::kStatusMark : c.status);
      EXPECT_TRUE(snapshot() == before);
      EXPECT_FALSE(exists(gameDir + "/nick.cfg"));
      EXPECT_TRUE(fs::is_empty(outside));
    }
  }
}

TEST_F(BadInput, FullDisk) {
  start();
  pickABC();
  // A device that is always full, behind a link in id1, is no file to write.
  fs::create_symlink("/dev/full", gameDir + "/id1/full.cfg");
  EXPECT_TRUE(ui->saveAs("full.cfg"));
  EXPECT_EQ(lastBox(), "File access denied.");

  // A disk that fills up while the script is written leaves the previous script whole.
  ASSERT_FALSE(ui->saveAs("nick.cfg"));
  ui->click("BackSpace");
  ui->clickCell(4, 8);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const Snapshot before = snapshot();
  const bool stayedOpen = ui->saveAs("nick.cfg");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(lastBox(), "Disk full.");
  EXPECT_TRUE(snapshot() == before);
  EXPECT_EQ(readFile(gameDir + "/id1/nick.cfg"), "name \"ABC\"\r\n");
}

// The recent nicks and the player's look come from glyphnick.ini, which anyone may edit.
TEST_F(BadInput, RecentAndLookPreferences) {
  const struct {
    const char *what;
    std::string ini;
    int recent;       // entries Name > Recent lists
    int top, bottom;  // the colours the game view starts with
    std::size_t team; // the length of its team
  } cases[] = {
      {"garbled hex and lengths", "recent=41,zz,4,4142" + std::string(40, 'a') + ",42\r\n", 2, 0, 0, 0},
      {"thousands of entries", "recent=" + std::string(60000, ',') + "41\r\n", 1, 0, 0, 0},
      {"colours out of range", "look.top=99\r\nlook.bottom=-3\r\nlook.team=" + std::string(500, 'T') + "\r\n", 0, 13, 0,
       15},
      {"not numbers", "look.top=red\r\nlook.bottom=1e9\r\n", 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("glyphnick.ini", c.ini);
    start();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(program->Form1->findChild<QMenu *>(QStringLiteral("recentMenu"))->actions().size(), c.recent);
    ui->chooseMenu("viewMenu", "inTheGameItem");
    const auto look = settings::playerLook();
    EXPECT_EQ(look.top, c.top);
    EXPECT_EQ(look.bottom, c.bottom);
    EXPECT_EQ(look.team.size(), c.team);
    program.reset();
  }
}

} // namespace
