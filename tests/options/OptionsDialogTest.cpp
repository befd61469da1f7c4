#include "options/OptionsDriver.h"
#include "options/OptionsForm.h"
#include "options/SettingsFile.h"
#include "platform/CurrentDirectory.h"
#include "support/GlyphnickRun.h"

#include <QApplication>
#include <QLabel>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

class OptionsDialog : public GlyphnickRun {
protected:
  void SetUp() override {
    start();
    startDir = platform::currentDirectory();
    fs::create_directory(dir.file("elsewhere"));
    fs::create_directories(dir.file("usb/quake"));
  }

  // The drives a test's dialog offers: the root and a stick.
  void plugIn(OptionsDriver &dialog) const {
    dialog.drives().setRootSource([usb = dir.file("usb")] { return std::vector<std::string>{"/", usb}; });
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

  std::string startDir;
};

TEST_F(OptionsDialog, LooksAsDesigned) {
  EXPECT_EQ(program->session.StartDir, startDir);
  EXPECT_FALSE(program->Form2->isVisible());
  withOptions([&](OptionsDriver &dialog) {
    QDialog *window = dialog.window();
    EXPECT_EQ(window->windowTitle(), "Form2");
    EXPECT_EQ(window->pos(), QPoint(194, 25));
    EXPECT_EQ(window->size(), QSize(325, 284));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "resizable";
    EXPECT_EQ(window->font().pixelSize(), 11);

    const std::vector<std::pair<const char *, QRect>> places = {
        {"DirectoryListBox1", {16, 64, 169, 193}},
        {"DriveComboBox1", {16, 264, 169, 19}},
        {"Ok", {200, 64, 121, 33}},
        {"Cancel", {200, 120, 121, 33}},
    };
    for (const auto &[name, geometry] : places)
      EXPECT_EQ(dialog.find<QWidget>(name)->geometry(), geometry) << name;
    EXPECT_EQ(dialog.find<QPushButton>("Ok")->text(), "Ok");
    EXPECT_EQ(dialog.find<QPushButton>("Cancel")->text(), "Cancel");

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

    // Focus starts on the drive selector, and Tab walks the design's order round.
    // The window system may activate the dialog a moment after it is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &dialog.drives());
    for (const char *next : {"DirectoryListBox1", "Ok", "Cancel", "DriveComboBox1"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    dialog.press("Cancel");
  });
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
  fs::create_directory(dir.file(odd));
  fs::create_directory(dir.file("quake"));
  struct Case {
    const char *how;
    std::function<void(OptionsDriver &)> browse;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"double-click on a folder", [&](auto &d) { d.open(dir.file(odd)); }, dir.file(odd)},
      {"Enter on a folder", [&](auto &d) { d.open(dir.file("quake"), true); }, dir.file("quake")},
      {"the parent level", [&](auto &d) { d.open(fs::path(startDir).parent_path().native()); },
       fs::path(startDir).parent_path().native()},
      {"the root level", [&](auto &d) { d.open("/"); }, "/"},
      {"another drive",
       [&](auto &d) {
         plugIn(d);
         chooseDrive(d.drives(), 1);
       },
       dir.file("usb")},
      {"the root drive", [&](auto &d) { chooseDrive(d.drives(), 0); }, "/"},
  };
  for (const auto &c : cases) {
    withOptions([&](OptionsDriver &dialog) {
      dialog.list().setDirectory(startDir);
      c.browse(dialog);
      EXPECT_EQ(dialog.list().Directory(), c.stored) << c.how;
      dialog.press("Ok");
    });
    // Rewritten whole each time: one line, never two, and read back as it was stored.
    EXPECT_EQ(settings(), c.stored + "\r\n") << c.how;
    EXPECT_EQ(options::readGameDirectory(), c.stored) << c.how;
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
  writeFile(dir.file("tilk.set"), "old\r\n");
  makeReadOnly(dir.file("tilk.set"));
  fs::create_directory(dir.file("quake"));
  withOptions([&](OptionsDriver &dialog) {
    dialog.open(dir.file("quake"));
    wanderOff();
    dialog.press("Ok");
    EXPECT_EQ(boxes.texts(), QStringList{"File access denied."});
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(settings(), "old\r\n");
    EXPECT_EQ(platform::currentDirectory(), startDir);

    fs::permissions(dir.file("tilk.set"), fs::perms::owner_write, fs::perm_options::add);
    dialog.press("Ok");
    EXPECT_FALSE(dialog.isOpen());
  });
  EXPECT_EQ(settings(), dir.file("quake") + "\r\n");
  EXPECT_EQ(boxes.texts().size(), 1);
}

} // namespace
