// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/GameFont.h"
#include "charset/CellCode.h"
#include "gamefiles/GameFiles.h"
#include "gamefont/FontError.h"
#include "gamefont/GlyphSheet.h"
#include "platform/Paths.h"
#include "support/System.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <map>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The fixed-size arrays become strings so they can be compared with the fixture byte strings.
std::string asString(const gamefont::Conchars &conchars) { return std::string(conchars.begin(), conchars.end()); }
std::string asString(const charset::RgbPalette &palette) { return std::string(palette.begin(), palette.end()); }

TEST(GlyphSheet, EachCellHoldsTheGameGlyphOfItsCodeAndTheRestIsBackground) {
  gamefont::Conchars conchars{};
  const std::string bytes = fixtureConchars();
  std::copy(bytes.begin(), bytes.end(), conchars.begin());
  const charset::GlyphPixels table = gamefont::composeGlyphTable(conchars);
  int coded = 0;
  // The table is 15 rows of 16 cells, each 8 x 8. A cell whose CellCode is empty must be all
  // background (0).
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 16; ++column) {
      const auto code = charset::CellCode(column, row);
      coded += code ? 1 : 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          ASSERT_EQ(table.at(8 * column + x, 8 * row + y), code ? fontPixel(*code, x, y) : 0)
              << "cell " << column << "," << row << " pixel " << x << "," << y;
    }
  // 6 x 16 x 2 + 10 + 13 + 7 = 192 + 30 = 222 of the 240 cells hold a code.
  EXPECT_EQ(coded, 6 * 16 * 2 + 10 + 13 + 7);
}

// Which file the font and the palette come from, as the NetQuake engines search id1.
TEST(GameFontSearch, FollowsTheEnginesOrder) {
  struct Case {
    const char *what;
    std::map<std::string, std::string> files; // under id1, by name
    // An empty source means loadGameFont must return nothing.
    std::string source;                       // empty: no font found
    // Selects which fixture font the found conchars must equal.
    int seed;                                 // of the font found
    bool palette;
  };
  const std::string palette = fixturePalette();
  const std::vector<Case> cases = {
      {"pak0 alone", {{"pak0.pak", fixturePak(0)}}, "id1/pak0.pak", 0, true},
      {"pak1 over pak0", {{"pak0.pak", fixturePak(0)}, {"pak1.pak", fixturePak(1)}}, "id1/pak1.pak", 1, true},
      {"pak1 without gfx.wad leaves pak0's",
       {{"pak0.pak", fixturePak(0)}, {"pak1.pak", pakFile({{"maps/e1m1.bsp", "bsp"}})}},
       "id1/pak0.pak",
       0,
       true},
      {"no pak1: pak2 is never loaded",
       {{"pak0.pak", fixturePak(0)}, {"pak2.pak", fixturePak(2)}},
       "id1/pak0.pak",
       0,
       true},
      {"no pak0: nothing past it", {{"pak1.pak", fixturePak(1)}}, "", 0, false},
      {"a pak over loose files", {{"pak0.pak", fixturePak(0)}, {"gfx.wad", fixtureWad(3)}}, "id1/pak0.pak", 0, true},
      {"loose files alone", {{"gfx.wad", fixtureWad(3)}, {"gfx/palette.lmp", palette}}, "id1/gfx.wad", 3, true},
      {"loose gfx.wad when no pak holds it",
       {{"pak0.pak", pakFile({{"gfx/palette.lmp", palette}})}, {"gfx.wad", fixtureWad(3)}},
       "id1/gfx.wad",
       3,
       true},
      {"palette from a lower pak than the font",
       {{"pak0.pak", fixturePak(0)}, {"pak1.pak", fixturePak(1, false)}},
       "id1/pak1.pak",
       1,
       true},
      {"no palette anywhere", {{"pak0.pak", fixturePak(0, false)}}, "id1/pak0.pak", 0, false},
      {"gfx.wad in another case is another file", {{"pak0.pak", pakFile({{"GFX.WAD", fixtureWad()}})}}, "", 0, false},
      {"an empty id1", {}, "", 0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir game;
    // id1/gfx is made first so that a loose gfx/palette.lmp can be written under it.
    fs::create_directories(game.file("id1/gfx"));
    for (const auto &[name, bytes] : c.files)
      writeFile(game.file("id1/" + name), bytes);
    const auto font = gamefont::loadGameFont(game.path());
    // A font is expected exactly when the case names a source.
    ASSERT_EQ(font.has_value(), !c.source.empty());
    if (!font)
      continue;
    // The reported source uses the system's separator, so the expected path is converted before
    // comparing.
    EXPECT_EQ(font->source, withSystemSeparators(c.source));
    EXPECT_TRUE(asString(font->conchars) == fixtureConchars(c.seed)) << "not the font of seed " << c.seed;
    // The palette may be missing even when a font is found.
    ASSERT_EQ(font->palette.has_value(), c.palette);
    if (font->palette) {
      EXPECT_TRUE(asString(*font->palette) == palette);
    }
  }
}

TEST(GameFontSearch, NoFolderOrNoId1FindsNothing) {
  StartupDir game;
  // Three inputs must each find nothing: an empty path, a folder with no id1, and a path that does
  // not exist.
  EXPECT_FALSE(gamefont::loadGameFont("").has_value());
  EXPECT_FALSE(gamefont::loadGameFont(game.path()).has_value());
  EXPECT_FALSE(gamefont::loadGameFont(game.file("gone")).has_value());
}

// A copy from Steam spells its folder and paks in capitals; the engines on case-blind systems
// read them, and so does the search, naming the files as they are spelt.
TEST(GameFontSearch, FindsTheFilesInAnyLetterCase) {
  StartupDir game;
  fs::create_directories(game.file("ID1/GFX"));
  // Both paks come without a palette, so the palette can only come from the loose PALETTE.LMP.
  writeFile(game.file("ID1/PAK0.PAK"), fixturePak(0, false));
  writeFile(game.file("ID1/Pak1.pak"), fixturePak(1, false));
  writeFile(game.file("ID1/GFX/PALETTE.LMP"), fixturePalette());
  const auto font = gamefont::loadGameFont(game.path());
  ASSERT_TRUE(font.has_value());
  // Only the case-blind file system of Windows may name it as it was asked for.
  // Named with the system's separator.
  const std::string spelt = platform::joinPath("ID1", "Pak1.pak");
  // On a system that ignores case in file names, the source may differ from the spelling on disk
  // in case only. Everywhere else it must match exactly.
  EXPECT_TRUE(font->source == spelt || (fileNamesIgnoreCase() && platform::equalsIgnoringCase(font->source, spelt)))
      << font->source;
  // Pak1 still wins over pak0 when both are spelt in capitals.
  EXPECT_TRUE(asString(font->conchars) == fixtureConchars(1));
  ASSERT_TRUE(font->palette.has_value());
  EXPECT_TRUE(asString(*font->palette) == fixturePalette());
}

TEST(GameFontSearch, ALumpNameMatchesWithoutRegardToCase) {
  StartupDir game;
  fs::create_directories(game.file("id1"));
  // The wad holds its lump as "conchars" in lower case, and the search still takes it as the font.
  writeFile(game.file("id1/gfx.wad"), wadFile({{"conchars", fixtureConchars()}}));
  const auto font = gamefont::loadGameFont(game.path());
  ASSERT_TRUE(font.has_value());
  EXPECT_TRUE(asString(font->conchars) == fixtureConchars());
}

} // namespace
