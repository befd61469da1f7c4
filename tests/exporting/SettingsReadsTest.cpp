// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickSharing.h"
#include "platform/FileKind.h"
#include "platform/OpenWatch.h"
#include "platform/Paths.h"
#include "support/GlyphnickRun.h"

#include <map>

using namespace testing_support;

namespace {

class SettingsReads : public GlyphnickRun {
protected:
  // Every file opened to be read while `run` runs, by its last part, with how many times.
  std::map<std::string, int> readsDuring(const std::function<void()> &run) {
    std::map<std::string, int> opens;
    platform::watchOpens([&](const std::string &path, bool readOnly) {
      if (readOnly)
        ++opens[platform::lastPart(path)];
    });
    run();
    platform::watchOpens({});
    return opens;
  }
};

// The settings live in memory: a save, and Recent written after it, read each settings file at
// most once (Recent merges under the lock what another copy may have stored) and write only the
// file that changes.
TEST_F(SettingsReads, ASaveReadsEachSettingsFileAtMostOnceAndWritesOnlyWhatChanged) {
  makeGameFolder();
  const std::string preferences =
      "engine=quakeworld\r\nlook.top=4\r\nlook.bottom=12\r\nlook.team=red\r\nsave.look=1\r\n";
  writeFile("glyphnick.ini", preferences);
  start();
  for (int column : {1, 2, 3})
    ui->clickCell(column, 2);
  const platform::FileStamp gameFolderFile = platform::fileStamp("tilk.set");

  const auto opens = readsDuring([&] {
    EXPECT_FALSE(ui->saveAs("look.cfg"));
    program->Form1->sharing().writeRecent();
  });
  EXPECT_LE(opens.count("glyphnick.ini") ? opens.at("glyphnick.ini") : 0, 1);
  EXPECT_EQ(opens.count("tilk.set"), 0u);
  EXPECT_EQ(platform::fileStamp("tilk.set"), gameFolderFile) << "tilk.set rewritten";
  EXPECT_EQ(readFile("glyphnick.ini"), preferences + "recent=414243\r\n");
  EXPECT_EQ(readFile(gameDir + "/id1/look.cfg"), "name \"ABC\"\r\ntopcolor 4\r\nbottomcolor 12\r\nteam \"red\"\r\n");
}

} // namespace
