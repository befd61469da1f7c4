// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/save.h"
#include "options/OptionsDriver.h"
#include "options/OptionsForm.h"
#include "settings/SettingsText.h"
#include "support/BoundedRun.h"
#include "support/GlyphnickRun.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// One Glyphnick with its start-up folder and a game folder, laid out afresh for each case.
struct Scene {
  StartupDir dir;
  ErrorBoxes boxes;
  std::string game = dir.file("quake");
  std::string id1 = game + "/id1";
  std::unique_ptr<app::Program> program;
  std::unique_ptr<MainWindowDriver> ui;
  // Files a case's own making names only as it makes them, which its step is meant to change.
  std::vector<std::string> alsoChanges;

  Scene() {
    installProgramFiles(dir);
    fs::create_directories(id1);
    writeFile("tilk.set", game + "\r\n");
  }
  void start() {
    program = std::make_unique<app::Program>();
    ui = std::make_unique<MainWindowDriver>(*program->Form1);
  }
  std::string script(const std::string &name) const { return id1 + "/" + name; }
};

// What a case does once its hostile file is in place.
enum class Step {
  Start,        // start Glyphnick: tilk.bmp is read and tilk2.bmp blanked
  Click,        // click the third glyph of "ABC": tilk2.bmp is patched and loaded
  Save,         // save "ABC" under the case's name, answering No to any question
  PasteAndSave, // the same with the name pasted into the field
  ChooseFolder, // open the case's folder in Options and press Ok
  ChooseFont,   // View > Glyphnick font: the choice is stored in glyphnick.ini
  RunAtStart,   // save "ABC" as x, then press "Run it at every start" below the window
  Quit,         // close the window: the nick joins Recent in glyphnick.ini; then the copy
                // runs on a few seconds more, for a write that could not be made at once
};

struct HostileCase {
  const char *what;
  Step step;
  std::function<void(Scene &)> make;
  QString box; // the error box expected; empty: none
  std::function<void(const Scene &)> onDisk;
  bool asks = false; // whether Save asks before replacing
  bool asAnotherUser = false;
  std::optional<long> diskRoom = std::nullopt;
  QString name = "x";
  std::string folder = ""; // for ChooseFolder, relative to the start-up folder
  // Files, relative to the start-up folder, that the step is meant to change (onDisk says how);
  // every other byte under the start-up folder, the game folder within it, stays as it was.
  std::vector<std::string> changes = {};
  QString status = ""; // the status line afterwards, where the case says
};

// Longer than the window may ever stop for: a file locked elsewhere is retried, not waited on.
constexpr qint64 kFrozenMs = 1000;

// What a person sees after a case's step: the error boxes, the questions asked, the status line.
std::string whatWasShown(Scene &scene, const QStringList &questions) {
  return scene.boxes.texts().join('|').toStdString() + "\n" + std::to_string(questions.size()) + "\n" +
         scene.ui->status().toStdString();
}

// Presses Save, puts `name` into the field, typed or pasted, and starts the clock as it presses
// the dialog's Save; a question is answered No and counted. Options asking for the game folder
// first counts as a question too, and is cancelled.
void save(Scene &scene, const QString &name, bool paste, const StartClock &startClock, QStringList &questions) {
  whenModalShown([&](QWidget *dialog) {
    if (dialog == scene.program->Form2) {
      questions << "Choose the Quake folder first";
      OptionsDriver(dialog).press("Cancel");
      return;
    }
    auto *edit = dialog->findChild<QLineEdit *>("Edit1");
    edit->selectAll();
    if (paste) {
      QGuiApplication::clipboard()->setText(name);
      edit->paste();
    } else {
      QTest::keyClick(edit, Qt::Key_Delete);
      QTest::keyClicks(edit, name);
    }
    whenModalShown(
        [&](QWidget *modal) {
          auto *box = qobject_cast<QMessageBox *>(modal);
          questions << box->text();
          QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        },
        dialog);
    startClock();
    QTest::mouseClick(dialog->findChild<QPushButton *>("Ok"), Qt::LeftButton);
    if (dialog->isVisible())
      dialog->close();
  });
  scene.ui->click("Save");
}

// Opens `folder` in Options and starts the clock as it presses Ok.
void chooseFolder(Scene &scene, const std::string &folder, const StartClock &startClock) {
  whenModalShown([&](QWidget *modal) {
    OptionsDriver dialog(modal);
    dialog.open(folder);
    startClock();
    dialog.press("Ok");
    if (modal->isVisible())
      qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
  });
  scene.ui->click("Options");
}

std::string runStep(Scene &scene, const HostileCase &c, const StartClock &startClock) {
  QStringList questions;
  switch (c.step) {
  case Step::Start:
    scene.start();
    break;
  case Step::Click:
    scene.ui->clickCell(3, 2);
    break;
  case Step::Save:
  case Step::PasteAndSave:
    save(scene, c.name, c.step == Step::PasteAndSave, startClock, questions);
    break;
  case Step::ChooseFolder:
    chooseFolder(scene, scene.dir.file(c.folder), startClock);
    break;
  case Step::ChooseFont:
    // The item itself: a menu's popup is never shown in the forked copy without a screen.
    scene.program->Form1->findChild<QAction *>("glyphnickFontItem")->trigger();
    break;
  case Step::Quit: {
    QElapsedTimer closing;
    closing.start();
    scene.program->Form1->close();
    const bool froze = closing.elapsed() > kFrozenMs;
    const std::string shown = whatWasShown(scene, questions);
    QTest::qWait(3500);
    return shown + (froze ? " (the window froze)" : "");
  }
  case Step::RunAtStart:
    save(
        scene, c.name, false, [] {}, questions);
    startClock();
    // The scene's window is never shown on screen: the offer is pressed as its own click would.
    if (auto *offer = scene.program->Form1->findChild<QPushButton *>("runAtStart"); offer && !offer->isHidden())
      offer->click();
    break;
  }
  return whatWasShown(scene, questions);
}

// --- Hostile files and what stays on disk ---------------------------------------------------

void makeFifo(const std::string &path) {
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
}
void linkTo(const std::string &path, const std::string &target) {
  fs::remove(path);
  fs::create_symlink(target, path);
}
void loop(const std::string &path) { linkTo(path, fs::path(path).filename().string()); }
// A file of `size` bytes that starts with `start` and holds nothing on disk after it.
void sparse(const std::string &path, const std::string &start, std::uintmax_t size) {
  writeFile(path, start);
  fs::resize_file(path, size);
}
std::string le32(std::uint32_t v) {
  return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
}
// The headers of a 4000 x 4000 8-bit picture: uncompressed with its pixels following, or
// compressed to a few bytes.
std::string bigPicture(bool compressed) {
  std::string bytes = shippedScratch().substr(0, 1078);
  bytes.replace(18, 4, le32(4000));
  bytes.replace(22, 4, le32(4000));
  if (compressed) {
    bytes.replace(30, 4, le32(1)); // 8-bit run lengths
    bytes.replace(34, 4, le32(2));
    bytes += std::string("\0\1", 2); // end of picture
    bytes.resize(1078 + 64);         // room for the glyph a click writes
    bytes.replace(2, 4, le32(static_cast<std::uint32_t>(bytes.size())));
  } else {
    bytes.replace(2, 4, le32(1078 + 4000 * 4000));
    bytes.replace(34, 4, le32(4000 * 4000));
  }
  return bytes;
}

// Holds the lock another copy of Glyphnick takes on the start-up folder for `ms`, from a process
// of its own, as a copy busy with its preferences would.
void holdFolderLock(const std::string &folder, int ms) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  if (::fork() == 0) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::flock(fd, LOCK_EX);
    if (::write(ready[1], "x", 1) != 1)
      ::_exit(1);
    ::usleep(static_cast<useconds_t>(ms) * 1000);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
}

// glyphnick.ini of `size` bytes: the engine chosen, a comment filling it up, and `after`.
std::string fullPreferences(std::size_t size, const std::string &after) {
  const std::string start = "engine=quakeworld\r\n# ";
  return start + std::string(size - start.size() - 2 - after.size(), 'p') + "\r\n" + after;
}

bool isFifo(const std::string &path) { return fs::is_fifo(fs::symlink_status(path)); }
struct stat statOf(const std::string &path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}
void setOwner(const std::string &path, unsigned user, unsigned mode) {
  ASSERT_EQ(::chown(path.c_str(), user, user), 0);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}
void expectOwner(const std::string &path, unsigned user, unsigned mode) {
  const struct stat st = statOf(path);
  EXPECT_EQ(st.st_uid, user) << path;
  EXPECT_EQ(st.st_gid, user) << path;
  EXPECT_EQ(st.st_mode & 07777, mode) << path;
}

// One file as the disk holds it: its type, owner and mode, and for a regular file every byte,
// read region by region so that the holes of a sparse file of gigabytes cost nothing.
std::string onDiskForm(const fs::path &path) {
  const struct stat st = statOf(path.string());
  std::string form = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid);
  if (S_ISLNK(st.st_mode))
    return form + " -> " + fs::read_symlink(path).string();
  if (!S_ISREG(st.st_mode))
    return form;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return form + " unreadable";
  form += " size " + std::to_string(st.st_size);
  for (off_t at = ::lseek(fd, 0, SEEK_DATA); at >= 0 && at < st.st_size; at = ::lseek(fd, at, SEEK_DATA)) {
    const off_t end = ::lseek(fd, at, SEEK_HOLE);
    std::string bytes(static_cast<std::size_t>(end - at), '\0');
    const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), at);
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    // Data regions of zeros read as holes do: only where bytes are not all zero is it recorded.
    if (bytes.find_first_not_of('\0') != std::string::npos)
      form += " @" + std::to_string(at) + ":" + bytes;
    at = end;
  }
  ::close(fd);
  return form;
}

// Every file under `folder`, by its path relative to it, as the disk holds it.
std::map<std::string, std::string> diskImage(const std::string &folder) {
  std::map<std::string, std::string> image;
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied);
       it != fs::recursive_directory_iterator(); ++it)
    image[it->path().string().substr(folder.size() + 1)] = onDiskForm(it->path());
  return image;
}

void expectUnchangedBut(const std::map<std::string, std::string> &before,
                        const std::map<std::string, std::string> &after, const std::vector<std::string> &changes) {
  std::set<std::string> paths;
  for (const auto *image : {&before, &after})
    for (const auto &entry : *image)
      paths.insert(entry.first);
  for (const auto &path : paths) {
    if (std::find(changes.begin(), changes.end(), path) != changes.end())
      continue;
    const auto was = before.find(path);
    const auto is = after.find(path);
    EXPECT_TRUE(was != before.end() && is != after.end() && was->second == is->second)
        << path
        << (was == before.end() ? " appeared"
            : is == after.end() ? " vanished"
                                : " changed");
  }
}

// The pid of a process that has ended: the owner of a leftover from a killed copy.
pid_t deadProcess() {
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

const std::string kOld = "name \"OLD\"\r\n";
const std::string kSaved = "name \"ABC\"\r\n";

// Lets another user into the start-up and game folders; `id1Mode` says whether it may add files
// to id1.
void openTo(Scene &s, unsigned id1Mode) {
  for (const auto &path : {s.dir.path(), s.game})
    fs::permissions(path, static_cast<fs::perms>(0755));
  fs::permissions(s.id1, static_cast<fs::perms>(id1Mode));
  fs::permissions("tilk.set", static_cast<fs::perms>(0644));
}

const std::vector<HostileCase> &hostileCases() {
  static const std::vector<HostileCase> cases = {
      // Pipes and devices are refused at once, never waited on or read.
      {"tilk.bmp is a pipe", Step::Start, [](Scene &) { makeFifo("tilk.bmp"); }, "File access denied.",
       [](const Scene &) { EXPECT_TRUE(isFifo("tilk.bmp")); }},
      {"tilk.bmp is a device", Step::Start, [](Scene &) { linkTo("tilk.bmp", "/dev/zero"); }, "File access denied.",
       [](const Scene &) { EXPECT_TRUE(fs::is_symlink("tilk.bmp")); }},
      {"tilk2.bmp is a pipe", Step::Click, [](Scene &) { makeFifo("tilk2.bmp"); }, "File access denied.",
       [](const Scene &) { EXPECT_TRUE(isFifo("tilk2.bmp")); }},
      {"tilk2.bmp is a device", Step::Click, [](Scene &) { linkTo("tilk2.bmp", "/dev/zero"); }, "File access denied.",
       [](const Scene &) { EXPECT_TRUE(fs::is_symlink("tilk2.bmp")); }},
      {"tilk.set is a pipe", Step::Save, [](Scene &) { makeFifo("tilk.set"); }, "",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, true},
      {"tilk.set is a device", Step::Save, [](Scene &) { linkTo("tilk.set", "/dev/zero"); }, "",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, true},
      {"the script is a pipe", Step::Save, [](Scene &s) { makeFifo(s.script("x")); }, "File access denied.",
       [](const Scene &s) { EXPECT_TRUE(isFifo(s.script("x"))); }},
      {"the script is a device", Step::Save, [](Scene &s) { linkTo(s.script("x"), "/dev/full"); },
       "File access denied.", [](const Scene &s) { EXPECT_EQ(fs::read_symlink(s.script("x")), "/dev/full"); }},

      // The autoexec that "Run it at every start" changes: refused at once, left as it was.
      {"autoexec.cfg is a pipe", Step::RunAtStart, [](Scene &s) { makeFifo(s.script("autoexec.cfg")); },
       "Cannot open autoexec.cfg: not a regular file.",
       [](const Scene &s) { EXPECT_TRUE(isFifo(s.script("autoexec.cfg"))); }},
      {"autoexec.cfg is a device", Step::RunAtStart, [](Scene &s) { linkTo(s.script("autoexec.cfg"), "/dev/zero"); },
       "Cannot change autoexec.cfg: it is a link.",
       [](const Scene &s) { EXPECT_EQ(fs::read_symlink(s.script("autoexec.cfg")), "/dev/zero"); }},
      {"autoexec.cfg is a folder", Step::RunAtStart, [](Scene &s) { fs::create_directory(s.script("autoexec.cfg")); },
       "Cannot open autoexec.cfg: it is a folder.",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.script("autoexec.cfg"))); }},
      {"autoexec.cfg of 2 GB, mostly holes", Step::RunAtStart,
       [](Scene &s) { sparse(s.script("autoexec.cfg"), "bind q quit\n", std::uintmax_t(2) << 30); },
       "Cannot open autoexec.cfg: larger than 1 MB.",
       [](const Scene &s) { EXPECT_EQ(fs::file_size(s.script("autoexec.cfg")), std::uintmax_t(2) << 30); }},
      {"autoexec.cfg links to another file", Step::RunAtStart,
       [](Scene &s) {
         writeFile(s.dir.file("other.cfg"), "bind q quit\n");
         linkTo(s.script("autoexec.cfg"), s.dir.file("other.cfg"));
       },
       "Cannot change autoexec.cfg: it is a link.",
       [](const Scene &s) { EXPECT_EQ(readFile(s.dir.file("other.cfg")), "bind q quit\n"); }},
      {"autoexec.cfg is a link loop", Step::RunAtStart, [](Scene &s) { loop(s.script("autoexec.cfg")); },
       "Cannot change autoexec.cfg: it is a link.",
       [](const Scene &s) { EXPECT_TRUE(fs::is_symlink(s.script("autoexec.cfg"))); }},

      // Huge and sparse files: only what the format can hold is read.
      {"tilk.bmp of 2 GB, mostly holes", Step::Start,
       [](Scene &) { sparse("tilk.bmp", fixtureCharset(), std::uintmax_t(2) << 30); }, "",
       [](const Scene &) { EXPECT_EQ(fs::file_size("tilk.bmp"), std::uintmax_t(2) << 30); }},
      {"tilk2.bmp of 2 GB, mostly holes", Step::Click,
       [](Scene &) { sparse("tilk2.bmp", shippedScratch(), std::uintmax_t(2) << 30); }, "Bitmap image is not valid.",
       [](const Scene &) { EXPECT_EQ(fs::file_size("tilk2.bmp"), std::uintmax_t(2) << 30); }},
      {"tilk2.bmp a valid 4000 x 4000 picture", Step::Click,
       [](Scene &) { sparse("tilk2.bmp", bigPicture(false), 1078 + 4000 * 4000); }, "Bitmap image is not valid.",
       [](const Scene &) { EXPECT_EQ(fs::file_size("tilk2.bmp"), 1078u + 4000 * 4000); }},
      {"tilk2.bmp claims 4000 x 4000 in a few bytes", Step::Click,
       [](Scene &) { writeFile("tilk2.bmp", bigPicture(true)); }, "Bitmap image is not valid.",
       [](const Scene &) { EXPECT_EQ(readFile("tilk2.bmp").substr(0, 1078), bigPicture(true).substr(0, 1078)); }},
      {"tilk.set of 512 MB without a line end", Step::Save,
       [](Scene &) { sparse("tilk.set", std::string(65536, 'q'), std::uintmax_t(512) << 20); }, "",
       [](const Scene &) { EXPECT_EQ(fs::file_size("tilk.set"), std::uintmax_t(512) << 20); }, true},

      // Links that lead nowhere and names the system would read short.
      {"tilk.set is a link loop", Step::Save, [](Scene &) { loop("tilk.set"); }, "",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, true},
      {"the script is a link loop", Step::Save, [](Scene &s) { loop(s.script("x")); }, "Too many levels of links.",
       [](const Scene &s) { EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"}); }},
      {"a pasted name with a NUL byte", Step::PasteAndSave, [](Scene &) {}, "Invalid filename.",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, false, false, std::nullopt,
       QString::fromLatin1("a\0b.cfg", 7)},
      // Names no exec line can carry.
      {"a pasted name with a line break", Step::PasteAndSave, [](Scene &) {}, "Invalid filename.",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, false, false, std::nullopt, "my\nnick.cfg"},
      {"a name with a double quote", Step::Save, [](Scene &) {}, "Invalid filename.",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, false, false, std::nullopt, "my\"nick.cfg"},
      {"a name with a blank and a semicolon, run at every start",
       Step::RunAtStart,
       [](Scene &) {},
       "",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), "exec \"my nick;x.cfg\"\r\n"); },
       false,
       false,
       std::nullopt,
       "my nick;x.cfg",
       "",
       {"quake/id1/autoexec.cfg"}},

      // Only a script Glyphnick could have written is replaced without asking.
      {"a script that only looks like ours", Step::Save,
       [](Scene &s) { writeFile(s.script("autoexec.cfg"), "name \"a\" ; say \"hi\"\r\n"); }, "",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), "name \"a\" ; say \"hi\"\r\n"); }, true,
       false, std::nullopt, "autoexec.cfg"},

      // A folder name the settings file cannot hold.
      {"a line break in the folder name", Step::ChooseFolder,
       [](Scene &) { fs::create_directories("quake/sub\nx/id1"); }, "Line break in folder name, cannot store.",
       [](const Scene &s) { EXPECT_EQ(readFile("tilk.set"), s.game + "\r\n"); }, false, false, std::nullopt, "",
       "quake/sub\nx"},

      // A full disk leaves old files whole and no new file behind.
      {"full disk, new script", Step::Save, [](Scene &) {}, "Disk full.",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); }, false, false, 8},
      {"full disk, first tilk.set", Step::ChooseFolder, [](Scene &) { fs::remove("tilk.set"); }, "Disk full.",
       [](const Scene &) { EXPECT_FALSE(exists("tilk.set")); }, false, false, 8, "", "quake"},
      {"full disk, old script", Step::Save, [](Scene &s) { writeFile(s.script("x"), kOld); }, "Disk full.",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kOld);
         EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"});
       },
       false, false, 8},

      // Our own pictures are never opened through a link, and only our picture is patched.
      {"tilk2.bmp links to a text file, at a click", Step::Click,
       [](Scene &) {
         writeFile("notes.txt", std::string(1142, 'n'));
         linkTo("tilk2.bmp", "notes.txt");
       },
       "File access denied.", [](const Scene &) { EXPECT_EQ(readFile("notes.txt"), std::string(1142, 'n')); }},
      {"tilk2.bmp links to a text file, at start-up", Step::Start,
       [](Scene &) {
         writeFile("notes.txt", std::string(1142, 'n'));
         linkTo("tilk2.bmp", "notes.txt");
       },
       "File access denied.", [](const Scene &) { EXPECT_EQ(readFile("notes.txt"), std::string(1142, 'n')); }},
      {"tilk2.bmp links to a copy of our picture", Step::Click,
       [](Scene &) {
         writeFile("copy.bmp", shippedScratch());
         linkTo("tilk2.bmp", "copy.bmp");
       },
       "File access denied.", [](const Scene &) { EXPECT_EQ(readFile("copy.bmp"), shippedScratch()); }},
      {"tilk2.bmp with bytes after the picture", Step::Click,
       [](Scene &) { writeFile("tilk2.bmp", shippedScratch() + "the user's notes"); }, "Bitmap image is not valid.",
       [](const Scene &) { EXPECT_EQ(readFile("tilk2.bmp"), shippedScratch() + "the user's notes"); }},
      {"tilk.bmp links to our picture", Step::Start,
       [](Scene &) {
         fs::rename("tilk.bmp", "real.bmp");
         linkTo("tilk.bmp", "real.bmp");
       },
       "File access denied.", [](const Scene &) { EXPECT_TRUE(fs::is_symlink("tilk.bmp")); }},

      // A settings file not read as ours is left alone, and the status line says so.
      {"glyphnick.ini links to a copy of the password list",
       Step::ChooseFont,
       [](Scene &) {
         writeFile("passwd", "root:x:0:0:root:/root:/bin/bash\n");
         linkTo("glyphnick.ini", "passwd");
       },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("passwd"), "root:x:0:0:root:/root:/bin/bash\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {},
       "glyphnick.ini is not a settings file of Glyphnick's: left as it is"},
      {"glyphnick.ini of 1 MB",
       Step::ChooseFont,
       [](Scene &) { sparse("glyphnick.ini", "engine=netquake\r\n", 1 << 20); },
       "",
       [](const Scene &) { EXPECT_EQ(fs::file_size("glyphnick.ini"), 1u << 20); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {},
       "glyphnick.ini is not a settings file of Glyphnick's: left as it is"},
      {"glyphnick.ini with a line we do not know and CR line ends",
       Step::ChooseFont,
       [](Scene &) { writeFile("glyphnick.ini", "engine=darkplaces\rcolour=red\r"); },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), "engine=darkplaces\rcolour=red\rfont=glyphnick\r"); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {"glyphnick.ini"},
       "Showing Glyphnick's font"},
      {"tilk.set links to a copy of the password list",
       Step::ChooseFolder,
       [](Scene &) {
         writeFile("passwd", "root:x:0:0:root:/root:/bin/bash\n");
         linkTo("tilk.set", "passwd");
       },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("passwd"), "root:x:0:0:root:/root:/bin/bash\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "quake",
       {"glyphnick.ini"},
       "tilk.set is not a settings file of Glyphnick's: left as it is"},
      // Ours holds one full path and nothing after it: a second line makes it someone else's.
      {"tilk.set with a line we do not know and CR line ends",
       Step::ChooseFolder,
       [](Scene &) { writeFile("tilk.set", "/games/old\rsomeone's note\r"); },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("tilk.set"), "/games/old\rsomeone's note\r"); },
       false,
       false,
       std::nullopt,
       "x",
       "quake",
       {"glyphnick.ini"},
       "tilk.set is not a settings file of Glyphnick's: left as it is"},
      {"tilk.set with LF line ends",
       Step::ChooseFolder,
       [](Scene &) { writeFile("tilk.set", "/games/old\n"); },
       "",
       [](const Scene &s) { EXPECT_EQ(readFile("tilk.set"), s.game + "\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "quake",
       {"tilk.set", "glyphnick.ini"}},
      {"tilk.set links to a playlist of full paths",
       Step::ChooseFolder,
       [](Scene &) {
         writeFile("list.m3u", "/music/a.ogg\n/music/b.ogg\n");
         linkTo("tilk.set", "list.m3u");
       },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("list.m3u"), "/music/a.ogg\n/music/b.ogg\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "quake",
       {"glyphnick.ini"},
       "tilk.set is not a settings file of Glyphnick's: left as it is"},
      {"glyphnick.ini links to an .env file",
       Step::ChooseFont,
       [](Scene &) {
         writeFile(".env", "DB_HOST=db\nDB_PASSWORD=secret\n");
         linkTo("glyphnick.ini", ".env");
       },
       "",
       [](const Scene &) { EXPECT_EQ(readFile(".env"), "DB_HOST=db\nDB_PASSWORD=secret\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {},
       "glyphnick.ini is not a settings file of Glyphnick's: left as it is"},
      {"glyphnick.ini of binary bytes without a NUL",
       Step::ChooseFont,
       [](Scene &) { writeFile("glyphnick.ini", "font=x\n\x01\x02\xff\xfe=\x7f\n"); },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), "font=x\n\x01\x02\xff\xfe=\x7f\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {},
       "glyphnick.ini is not a settings file of Glyphnick's: left as it is"},

      // A write never makes a file that the next start would not read.
      {"glyphnick.ini a few bytes under 64 KB, with Recent",
       Step::ChooseFont,
       [](Scene &) { writeFile("glyphnick.ini", fullPreferences(65530, "recent=414243,444546\r\n")); },
       "",
       [](const Scene &) {
         // Both recent nicks go to make room: the oldest alone would not do.
         const std::string after = readFile("glyphnick.ini");
         EXPECT_EQ(after,
                   fullPreferences(65530, "recent=414243,444546\r\n").substr(0, 65530 - 22) + "font=glyphnick\r\n");
         EXPECT_LE(after.size(), 65536u);
       },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {"glyphnick.ini"},
       "Showing Glyphnick's font"},
      {"glyphnick.ini a few bytes under 64 KB, nothing to drop", Step::ChooseFont,
       [](Scene &) { writeFile("glyphnick.ini", fullPreferences(65530, "")); },
       "glyphnick.ini would grow past 64 KB: not written.",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), fullPreferences(65530, "")); }},
      {"autoexec.cfg a byte under 1 MB", Step::RunAtStart,
       [](Scene &s) { writeFile(s.script("autoexec.cfg"), "//" + std::string((1 << 20) - 4, 'a') + "\n"); },
       "Cannot change autoexec.cfg: it would grow past 1 MB.",
       [](const Scene &s) { EXPECT_EQ(fs::file_size(s.script("autoexec.cfg")), (1u << 20) - 1); }},

      // Lines the engines would never reach are not added.
      {"autoexec.cfg with a NUL byte", Step::RunAtStart,
       [](Scene &s) { writeFile(s.script("autoexec.cfg"), std::string("bind q quit\n\0junk\n", 17)); },
       "Cannot change autoexec.cfg: it holds a NUL byte, past which the game reads nothing.",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), std::string("bind q quit\n\0junk\n", 17)); }},
      {"autoexec.cfg in UTF-16", Step::RunAtStart,
       [](Scene &s) {
         writeFile(s.script("autoexec.cfg"), std::string("\xFF\xFE"
                                                         "b\0i\0n\0d\0\n\0",
                                                         12));
       },
       "Cannot change autoexec.cfg: it is UTF-16 text, which the game cannot read.",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("autoexec.cfg")), std::string("\xFF\xFE"
                                                                   "b\0i\0n\0d\0\n\0",
                                                                   12));
       }},
      // A link is not our own settings file, whatever it reads as: left as it is, and said.
      {"tilk.set links into another folder",
       Step::ChooseFolder,
       [](Scene &) {
         fs::create_directories("elsewhere");
         writeFile("elsewhere/tilk.set", "/games/old\r\n");
         linkTo("tilk.set", "elsewhere/tilk.set");
       },
       "",
       [](const Scene &) {
         EXPECT_EQ(fs::read_symlink("tilk.set"), "elsewhere/tilk.set");
         EXPECT_EQ(readFile("elsewhere/tilk.set"), "/games/old\r\n");
         EXPECT_EQ(entries("elsewhere"), std::vector<std::string>{"tilk.set"});
       },
       false,
       false,
       std::nullopt,
       "x",
       "quake",
       {"glyphnick.ini"},
       QString::fromStdString(settings::notOursNote("tilk.set"))},

      // A save stays in id1.
      {"a name up out of id1",
       Step::Save,
       [](Scene &) {},
       "",
       [](const Scene &s) { EXPECT_TRUE(fs::is_empty(s.id1)); },
       false,
       false,
       std::nullopt,
       "../escape.cfg",
       "",
       {},
       "File name only: no folders"},
      {"a name far out of the game",
       Step::Save,
       [](Scene &) { fs::create_directories("outside"); },
       "",
       [](const Scene &) { EXPECT_TRUE(fs::is_empty("outside")); },
       false,
       false,
       std::nullopt,
       "../../outside/far.cfg",
       "",
       {},
       "File name only: no folders"},
      {"the script links out of id1, to a name script", Step::Save,
       [](Scene &s) {
         fs::create_directories("outside");
         writeFile("outside/far.cfg", kOld);
         linkTo(s.script("x"), s.dir.file("outside/far.cfg"));
       },
       "", [](const Scene &) { EXPECT_EQ(readFile("outside/far.cfg"), kOld); }, true},
      // A file of two names would change under both: asked as a link out of id1 is, and left.
      {"the script has a second name outside id1", Step::Save,
       [](Scene &s) {
         fs::create_directories("outside");
         writeFile(s.script("x"), "name \"LONGER OLD\"\r\n");
         ASSERT_EQ(::link(s.script("x").c_str(), "outside/other.cfg"), 0);
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), "name \"LONGER OLD\"\r\n");
         EXPECT_EQ(statOf(s.script("x")).st_nlink, 2u);
       },
       true},
      {"autoexec.cfg has a second name outside id1", Step::RunAtStart,
       [](Scene &s) {
         fs::create_directories("outside");
         writeFile(s.script("autoexec.cfg"), "bind q quit\n");
         ASSERT_EQ(::link(s.script("autoexec.cfg").c_str(), "outside/other.cfg"), 0);
       },
       "Cannot change autoexec.cfg: it has a second name (a hard link).",
       [](const Scene &) { EXPECT_EQ(readFile("outside/other.cfg"), "bind q quit\n"); }},

      // A killed copy's temporary file goes at the next save in its folder; a running one's stays.
      {"a dead copy's temporary file in id1",
       Step::Save,
       [](Scene &s) {
         const std::string leftover = ".glyphnick-" + std::to_string(deadProcess()) + "-123";
         writeFile(s.script(leftover), "name \"HA");
         s.alsoChanges.push_back("quake/id1/" + leftover);
         writeFile(s.script(".glyphnick-1-456"), "name \"init's own\"\r\n");
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kSaved);
         EXPECT_EQ(entries(s.id1), (std::vector<std::string>{".glyphnick-1-456", "x"}));
       },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {"quake/id1/x"}},

      // A replaced file keeps its owner, group and mode.
      {"another user's script, replaced by root",
       Step::Save,
       [](Scene &s) {
         writeFile(s.script("x"), kOld);
         setOwner(s.script("x"), kNobody, 0640);
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kSaved);
         expectOwner(s.script("x"), kNobody, 0640);
       },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {"quake/id1/x"}},

      // Run as another user: the file's own permission decides, not the folder's.
      {"unwritable script in a writable folder", Step::Save,
       [](Scene &s) {
         openTo(s, 0777);
         writeFile(s.script("x"), kOld);
         setOwner(s.script("x"), 0, 0644);
       },
       "File access denied.",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kOld);
         expectOwner(s.script("x"), 0, 0644);
         EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"});
       },
       false, true},
      {"writable script in an unwritable folder",
       Step::Save,
       [](Scene &s) {
         openTo(s, 0755);
         writeFile(s.script("x"), "name \"LONGER OLD ONE\"\r\n");
         setOwner(s.script("x"), 0, 0666);
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kSaved);
         expectOwner(s.script("x"), 0, 0666);
       },
       false,
       true,
       std::nullopt,
       "x",
       "",
       {"quake/id1/x"}},
      {"writable script in an unwritable folder, full disk", Step::Save,
       [](Scene &s) {
         openTo(s, 0755);
         writeFile(s.script("x"), "name \"AB\"\r\n");
         setOwner(s.script("x"), 0, 0666);
       },
       "Disk full.",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), "name \"AB\"\r\n");
         expectOwner(s.script("x"), 0, 0666);
       },
       false, true, 11},
      {"root's writable script in a writable folder",
       Step::Save,
       [](Scene &s) {
         openTo(s, 0777);
         writeFile(s.script("x"), kOld);
         setOwner(s.script("x"), 0, 0666);
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kSaved);
         expectOwner(s.script("x"), 0, 0666);
         EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"});
       },
       false,
       true,
       std::nullopt,
       "x",
       "",
       {"quake/id1/x"}},

      // Recent that cannot be written is said once, naming the file, and the nick is kept.
      {"glyphnick.ini is read-only, at quitting",
       Step::Quit,
       [](Scene &) {
         writeFile("glyphnick.ini", "engine=netquake\r\n");
         fs::permissions("glyphnick.ini", fs::perms::owner_read);
       },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), "engine=netquake\r\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {},
       "Recent not stored in glyphnick.ini: File access denied"},
      {"glyphnick.ini is a pipe, at quitting",
       Step::Quit,
       [](Scene &) { makeFifo("glyphnick.ini"); },
       "",
       [](const Scene &) { EXPECT_TRUE(isFifo("glyphnick.ini")); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {},
       "glyphnick.ini is not a settings file of Glyphnick's: left as it is"},
      {"the start-up folder takes no new file, at quitting",
       Step::Quit,
       [](Scene &s) { openTo(s, 0755); },
       "",
       [](const Scene &) { EXPECT_FALSE(exists("glyphnick.ini")); },
       false,
       true,
       std::nullopt,
       "x",
       "",
       {},
       "Recent not stored in glyphnick.ini: File access denied"},
      {"glyphnick.ini locked by another copy, at quitting",
       Step::Quit,
       [](Scene &s) { holdFolderLock(s.dir.path(), 1500); },
       "",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), "recent=414243\r\n"); },
       false,
       false,
       std::nullopt,
       "x",
       "",
       {"glyphnick.ini"},
       "glyphnick.ini is in use by another Glyphnick: Recent is written later"},
  };
  return cases;
}

void runCase(const HostileCase &c) {
  SCOPED_TRACE(c.what);
  Scene scene;
  if (c.step != Step::Start) {
    scene.start();
    scene.ui->clickCell(1, 2);
    scene.ui->clickCell(2, 2);
    if (c.step != Step::Click)
      scene.ui->clickCell(3, 2);
    ASSERT_TRUE(scene.boxes.texts().isEmpty());
    // The dialogs make their controls when first shown: here, not within the case's time.
    for (QWidget *dialog : std::initializer_list<QWidget *>{scene.program->Form2, scene.program->Form3}) {
      dialog->setVisible(true);
      dialog->setVisible(false);
    }
  }
  if (c.step == Step::Start) {
    // Qt loads its fonts and styles once per process: here, not within the case's time.
    app::Program warmUp;
  }
  c.make(scene);
  const auto before = diskImage(scene.dir.path());
  Bounds bounds;
  bounds.diskRoom = c.diskRoom;
  if (c.asAnotherUser)
    bounds.asUser = kNobody;
  const BoundedOutcome outcome =
      runBounded([&](const StartClock &startClock) { return runStep(scene, c, startClock); }, bounds);
  if (outcome.end == BoundedOutcome::End::CannotChangeUser)
    GTEST_SKIP() << "this system lets no process become user " << kNobody << ", so \"" << c.what << "\" cannot run";
  ASSERT_TRUE(outcome.finished()) << outcome.describe();
  const auto lineEnd = outcome.report.find('\n');
  const auto secondEnd = outcome.report.find('\n', lineEnd + 1);
  ASSERT_NE(secondEnd, std::string::npos) << outcome.report;
  EXPECT_EQ(outcome.report.substr(0, lineEnd), c.box.toStdString());
  EXPECT_EQ(outcome.report.substr(lineEnd + 1, secondEnd - lineEnd - 1), c.asks ? "1" : "0") << "questions asked";
  if (!c.status.isEmpty()) {
    EXPECT_EQ(outcome.report.substr(secondEnd + 1), c.status.toStdString());
  }
  c.onDisk(scene);
  std::vector<std::string> changes = c.changes;
  changes.insert(changes.end(), scene.alsoChanges.begin(), scene.alsoChanges.end());
  // Run it at every start is offered only after a save: that script is meant to appear.
  if (c.step == Step::RunAtStart)
    changes.push_back("quake/id1/" + c.name.toStdString());
  // A nick saved joins the recent ones: glyphnick.ini may appear where the case had none.
  const bool saves = c.step == Step::Save || c.step == Step::PasteAndSave || c.step == Step::RunAtStart;
  if (saves && before.count("glyphnick.ini") == 0)
    changes.push_back("glyphnick.ini");
  expectUnchangedBut(before, diskImage(scene.dir.path()), changes);
}

TEST(HostileFiles, NeverHangBloatOrReplaceWhatTheUserMayNotWrite) {
  for (const auto &c : hostileCases())
    if (!c.asAnotherUser)
      runCase(c);
}

TEST(HostileFiles, AsAnotherUser) {
  if (!canChangeUser())
    GTEST_SKIP() << "these cases run as user " << kNobody << ", which only root can become";
  for (const auto &c : hostileCases())
    if (c.asAnotherUser)
      runCase(c);
}

} // namespace
