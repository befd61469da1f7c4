// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"
#include "settings/EngineChoice.h"
#include "support/GlyphnickRun.h"

#include <filesystem>

namespace testing_support {

// Glyphnick with a game folder of its own, saving nicks the way a player does.
class SavingRun : public GlyphnickRun {
protected:
  void startWithGameFolder() {
    start();
    gameDir = dir.file("quake");
    std::filesystem::create_directories(gameDir + "/id1");
    writeFile("tilk.set", gameDir + "\r\n");
  }

  // Chooses the family, picks the nick glyph by glyph and saves it under `fileName` in id1.
  void saveThroughTheDialog(engine::Family family, const std::string &bytes, const QString &fileName) {
    settings::storeFamily(family);
    if (!program->session.Nick.empty())
      ui->click("Errase");
    for (char c : bytes) {
      const auto cell = charset::cellOfCode(static_cast<std::uint8_t>(c));
      ASSERT_TRUE(cell) << "no glyph for code " << int(static_cast<std::uint8_t>(c));
      ui->clickCell(cell->column, cell->row);
    }
    ASSERT_EQ(nick(), bytes);
    ASSERT_FALSE(ui->saveAs(fileName));
  }

  std::string gameDir;
};

} // namespace testing_support
