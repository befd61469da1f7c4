// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Program.h"
#include "app/revud.h"
#include "support/Fixtures.h"
#include "support/MainWindowDriver.h"

#include <QTest>
#include <filesystem>
#include <memory>

namespace testing_support {

// Glyphnick started in a fresh start-up directory, its error boxes captured.
class GlyphnickRun : public ::testing::Test {
protected:
  void start(bool withCharset = true) {
    installProgramFiles(dir, withCharset);
    program = std::make_unique<app::Program>();
    program->Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Form1.get()));
    ui = std::make_unique<MainWindowDriver>(*program->Form1);
  }
  std::string nick() const { return program->session.Nick.bytes(); }
  // A game folder "quake" with an empty id1 in the start-up directory, stored in tilk.set as
  // Options' Ok would store it; sets gameDir.
  void makeGameFolder() {
    gameDir = dir.file("quake");
    std::filesystem::create_directories(gameDir + "/id1");
    writeFile("tilk.set", gameDir + "\r\n");
  }

  StartupDir dir;
  ErrorBoxes boxes;
  std::unique_ptr<app::Program> program;
  std::unique_ptr<MainWindowDriver> ui;
  std::string gameDir;
};

} // namespace testing_support
