// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FontChoice.h"
#include "settings/Settings.h"
#include "settings/SettingsText.h"
#include "support/TestFiles.h"

#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// tilk.set and glyphnick.ini are ours only as plain files with one name in our folder: a link
// to another program's file, or a second name of one, is left byte for byte however much it
// reads like ours, and the note says so.
TEST(OwnFiles, ALinkOrASecondNameIsNeverWrittenThrough) {
  struct Case {
    const char *what;
    void (*make)(const std::string &other, const std::string &ours);
  } cases[] = {
      {"a link to another program's file",
       [](const std::string &other, const std::string &ours) { fs::create_symlink(other, ours); }},
      {"a second name of another program's file",
       [](const std::string &other, const std::string &ours) { fs::create_hard_link(other, ours); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir dir;
    fs::create_directories(dir.file("elsewhere"));
    const std::string folderFile = dir.file("elsewhere/paths.txt"), iniFile = dir.file("elsewhere/app.ini");
    // Each reads as a settings file of ours: one full path; a key Glyphnick stores.
    writeFile(folderFile, "/games/quake\n");
    writeFile(iniFile, "font=game\n");
    c.make(folderFile, dir.file("tilk.set"));
    c.make(iniFile, dir.file("glyphnick.ini"));
    settings::current().reload();
    EXPECT_EQ(settings::current().storeGameDirectory(dir.path()), settings::notOursNote("tilk.set"));
    EXPECT_EQ(settings::storeFont(settings::FontChoice::Glyphnick), settings::notOursNote("glyphnick.ini"));
    EXPECT_EQ(readFile(folderFile), "/games/quake\n");
    EXPECT_EQ(readFile(iniFile), "font=game\n");
  }
}

} // namespace
