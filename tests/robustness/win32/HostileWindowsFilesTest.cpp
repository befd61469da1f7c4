// SPDX-License-Identifier: GPL-3.0-or-later
// The hostile files that mean something on Windows, met by the Qt-free steps behind the
// windows: reading tilk.bmp at start-up, saving a name script, storing the game folder, opening
// a config. What the user would see is the error's message; what stays on disk is checked.
#include "charset/GlyphTable.h"
#include "engine/ConfigFile.h"
#include "nick/NickString.h"
#include "platform/AppError.h"
#include "script/Autoexec.h"
#include "script/ScriptWriter.h"
#include "settings/EngineChoice.h"
#include "settings/GameFolder.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <windows.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A start-up folder with Glyphnick's files and a game folder named in tilk.set.
struct Scene {
  StartupDir dir;
  std::string game = dir.file("quake");
  std::string id1 = game + "\\id1";
  int questions = 0;
  std::optional<HANDLE> held;

  Scene() {
    installProgramFiles(dir);
    fs::create_directories(fs::u8path(id1));
    writeFile("tilk.set", game + "\r\n");
  }
  ~Scene() {
    if (held)
      ::CloseHandle(*held);
  }
  std::string script(const std::string &name) const { return id1 + "\\" + name; }
  // Holds the file open as a game does that shares it with nobody.
  void hold(const std::string &path) {
    held = ::CreateFileW(fs::u8path(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(*held, INVALID_HANDLE_VALUE);
  }
};

enum class Step {
  Start,        // read tilk.bmp's glyph table
  Save,         // save the nick "ABC" under the case's name, answering No to any question
  ChooseFolder, // store the case's folder in tilk.set
  OpenConfig,   // open the case's name as a config
  StoreEngine,  // store QuakeWorld as the engine in glyphnick.ini
  RunAtStart,   // add `exec <the case's name>` to id1's autoexec.cfg
};

struct HostileCase {
  const char *what;
  Step step;
  std::function<void(Scene &)> make;
  std::string message; // the error expected; empty: none
  std::function<void(const Scene &)> onDisk;
  std::string name = "x"; // the script's or config's name, or the folder to store
  int questions = 0;
};

DWORD attributesOf(const std::string &path) { return ::GetFileAttributesW(fs::u8path(path).c_str()); }

nick::NickString nickABC() { return nickOf("ABC"); }

const std::string kOld = "name \"OLD\"\r\n";
const std::string kSaved = "name \"ABC\"\r\n";

std::string runStep(Scene &scene, const HostileCase &c) {
  // Each case wrote its settings files behind the back of the settings held in memory.
  settings::current().reload();
  return failureOf([&] {
    switch (c.step) {
    case Step::Start: {
      auto table = std::make_unique<charset::GlyphPixels>();
      charset::loadGlyphTable(*table);
      break;
    }
    case Step::Save:
      script::writeNameScript(settings::GameFolder().gameDirectory(), nickABC(), c.name,
                              [&](const script::ReplaceQuestion &) {
                                ++scene.questions;
                                return false;
                              });
      break;
    case Step::ChooseFolder:
      if (const auto note = settings::writeGameDirectory(c.name))
        throw platform::AppError(*note);
      break;
    case Step::OpenConfig:
      engine::readConfigFile(scene.script(c.name));
      break;
    case Step::StoreEngine:
      if (const auto note = settings::storeFamily(engine::Family::QuakeWorld))
        throw platform::AppError(*note);
      break;
    case Step::RunAtStart:
      script::addToAutoexec(scene.script("autoexec.cfg"), c.name, engine::Family::NetQuake);
      break;
    }
  });
}

const std::vector<HostileCase> &hostileCases() {
  static const std::vector<HostileCase> cases = {
      // Device names open the device, not a file: refused before anything is opened.
      {"a script named after a device", Step::Save, [](Scene &) {}, "Invalid filename",
       [](const Scene &s) { EXPECT_TRUE(entries(s.id1).empty()); }, "CON"},
      {"a script named after a device, with an extension", Step::Save, [](Scene &) {}, "Invalid filename",
       [](const Scene &s) { EXPECT_TRUE(entries(s.id1).empty()); }, "nul.cfg"},
      {"tilk.set naming a device as the game folder", Step::Save, [](Scene &) { writeFile("tilk.set", "COM1\r\n"); },
       "Invalid filename", [](const Scene &) { EXPECT_EQ(readFile("tilk.set"), "COM1\r\n"); }},
      {"a config named after a device", Step::OpenConfig, [](Scene &) {}, "Cannot open AUX: not a regular file",
       [](const Scene &) {}, "AUX"},

      // Windows drops trailing dots and blanks: "autoexec.cfg." would be autoexec.cfg, replaced
      // as if it were a new file of another name.
      {"a trailing dot on a config's name", Step::Save,
       [](Scene &s) { writeFile(s.script("autoexec.cfg"), "bind w +forward\r\n"); }, "Invalid filename",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), "bind w +forward\r\n"); }, "autoexec.cfg."},
      {"a trailing blank on a config's name", Step::Save,
       [](Scene &s) { writeFile(s.script("config.cfg"), "bind w +forward\r\n"); }, "File name cannot end with a blank",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("config.cfg")), "bind w +forward\r\n"); }, "config.cfg "},
      // A colon is a drive's or a stream's: no plain file name.
      {"a stream after a colon", Step::Save, [](Scene &s) { writeFile(s.script("x"), kOld); },
       "File name only: no folders", [](const Scene &s) { EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"}); },
       "x:hidden"},

      // Files that are not plain files where one is expected.
      {"tilk.bmp is a folder", Step::Start,
       [](Scene &) {
         fs::remove("tilk.bmp");
         fs::create_directory("tilk.bmp");
       },
       "Invalid filename", [](const Scene &) { EXPECT_TRUE(fs::is_directory("tilk.bmp")); }},
      {"the script is a folder", Step::Save, [](Scene &s) { fs::create_directory(fs::u8path(s.script("x"))); },
       "Invalid filename", [](const Scene &s) { EXPECT_TRUE(fs::is_directory(fs::u8path(s.script("x")))); }},
      {"tilk.set names the console's input", Step::Save, [](Scene &) { writeFile("tilk.set", "CONIN$\r\n"); },
       "Invalid filename", [](const Scene &) {}},

      // Read-only, hidden and held files.
      {"a read-only script", Step::Save,
       [](Scene &s) {
         writeFile(s.script("x"), kOld);
         makeReadOnly(s.script("x"));
       },
       "File access denied",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kOld);
         EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"});
       }},
      {"a hidden script of ours", Step::Save,
       [](Scene &s) {
         writeFile(s.script("x"), kOld);
         ::SetFileAttributesW(fs::u8path(s.script("x")).c_str(), FILE_ATTRIBUTE_HIDDEN);
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kSaved);
         EXPECT_TRUE(attributesOf(s.script("x")) & FILE_ATTRIBUTE_HIDDEN);
         EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"});
       }},
      // What cannot be read cannot be told from someone else's file: Save asks first.
      {"a script the game holds open", Step::Save,
       [](Scene &s) {
         writeFile(s.script("x"), kOld);
         s.hold(s.script("x"));
       },
       "",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("x")), kOld);
         EXPECT_EQ(entries(s.id1), std::vector<std::string>{"x"});
       },
       "x", 1},
      // What cannot be read cannot be told from a file that is not ours: left as it is, and said so.
      {"a config the game holds open", Step::OpenConfig,
       [](Scene &s) {
         writeFile(s.script("config.cfg"), kOld);
         s.hold(s.script("config.cfg"));
       },
       "Cannot open config.cfg: I/O error 32", [](const Scene &) {}, "config.cfg"},
      {"tilk.set held open by another program", Step::ChooseFolder, [](Scene &s) { s.hold("tilk.set"); },
       "tilk.set is not a settings file of Glyphnick's: left as it is",
       [](const Scene &s) { EXPECT_EQ(readFile("tilk.set"), s.game + "\r\n"); }, "C:\\"},
      {"a read-only tilk.set", Step::ChooseFolder, [](Scene &) { makeReadOnly("tilk.set"); }, "File access denied",
       [](const Scene &s) { EXPECT_EQ(readFile("tilk.set"), s.game + "\r\n"); }, "C:\\"},

      // Only a script Glyphnick could have written is replaced without asking.
      {"a script that only looks like ours", Step::Save,
       [](Scene &s) { writeFile(s.script("autoexec.cfg"), "name \"a\" ; say \"hi\"\r\n"); }, "",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), "name \"a\" ; say \"hi\"\r\n"); },
       "autoexec.cfg", 1},
      {"a drive's root as the game folder", Step::ChooseFolder, [](Scene &) {}, "",
       [](const Scene &) { EXPECT_EQ(readFile("tilk.set"), "C:\\\r\n"); }, "C:\\"},

      // Only what Glyphnick writes is its own: anything more is left as it is.
      {"tilk.set holding a second line", Step::ChooseFolder,
       [](Scene &) { writeFile("tilk.set", "C:\\old\r\nsomeone's note\r\n"); },
       "tilk.set is not a settings file of Glyphnick's: left as it is",
       [](const Scene &) { EXPECT_EQ(readFile("tilk.set"), "C:\\old\r\nsomeone's note\r\n"); }, "C:\\"},
      {"tilk.set with LF line ends", Step::ChooseFolder, [](Scene &) { writeFile("tilk.set", "C:\\old\n"); }, "",
       [](const Scene &) { EXPECT_EQ(readFile("tilk.set"), "C:\\\n"); }, "C:\\"},
      {"glyphnick.ini of another program's settings", Step::StoreEngine,
       [](Scene &) { writeFile("glyphnick.ini", "[Window]\r\nwidth=800\r\n"); },
       "glyphnick.ini is not a settings file of Glyphnick's: left as it is",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), "[Window]\r\nwidth=800\r\n"); }},
      {"glyphnick.ini with CR line ends", Step::StoreEngine,
       [](Scene &) { writeFile("glyphnick.ini", "font=game\r# mine\r"); }, "",
       [](const Scene &) { EXPECT_EQ(readFile("glyphnick.ini"), "font=game\r# mine\rengine=quakeworld\r"); }},
      {"glyphnick.ini a few bytes under 64 KB", Step::StoreEngine,
       [](Scene &) { writeFile("glyphnick.ini", "font=game\r\n#" + std::string(65520, 'p') + "\r\n"); },
       "glyphnick.ini would grow past 64 KB: not written",
       [](const Scene &) { EXPECT_EQ(fs::file_size("glyphnick.ini"), 65534u); }},

      // Names no exec line can carry, and autoexecs whose lines the engines would not reach.
      {"a script name with a line break", Step::Save, [](Scene &) {}, "Invalid filename",
       [](const Scene &s) { EXPECT_TRUE(entries(s.id1).empty()); }, "my\nnick.cfg"},
      {"a script name with a double quote", Step::Save, [](Scene &) {}, "Invalid filename",
       [](const Scene &s) { EXPECT_TRUE(entries(s.id1).empty()); }, "my\"nick.cfg"},
      {"autoexec.cfg with a NUL byte", Step::RunAtStart,
       [](Scene &s) { writeFile(s.script("autoexec.cfg"), std::string("bind q quit\r\n\0", 14)); },
       "Cannot change autoexec.cfg: it holds a NUL byte, past which the game reads nothing",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), std::string("bind q quit\r\n\0", 14)); },
       "mynick.cfg"},
      {"autoexec.cfg in UTF-16", Step::RunAtStart,
       [](Scene &s) {
         writeFile(s.script("autoexec.cfg"), std::string("\xFF\xFE"
                                                         "b\0",
                                                         4));
       },
       "Cannot change autoexec.cfg: it is UTF-16 text, which the game cannot read",
       [](const Scene &s) {
         EXPECT_EQ(readFile(s.script("autoexec.cfg")), std::string("\xFF\xFE"
                                                                   "b\0",
                                                                   4));
       },
       "mynick.cfg"},
      {"a name with blanks and a semicolon, run at every start", Step::RunAtStart, [](Scene &) {}, "",
       [](const Scene &s) { EXPECT_EQ(readFile(s.script("autoexec.cfg")), "exec \"my nick;x.cfg\"\r\n"); },
       "my nick;x.cfg"},
  };
  return cases;
}

TEST(HostileWindowsFiles, RefusedAtOnceAndNothingReplacedThatMayNotBe) {
  for (const auto &c : hostileCases()) {
    SCOPED_TRACE(c.what);
    Scene scene;
    c.make(scene);
    EXPECT_EQ(runStep(scene, c), c.message);
    EXPECT_EQ(scene.questions, c.questions) << "questions asked";
    if (scene.held) {
      ::CloseHandle(*scene.held);
      scene.held.reset();
    }
    c.onDisk(scene);
  }
}

} // namespace
