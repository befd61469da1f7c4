// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontfind/ConsoleFontName.h"
#include "fontfind/FontCatalogue.h"
#include "gamefiles/CharsetFiles.h"
#include "gamefiles/GameFiles.h"
#include "gamefont/FontError.h"
#include "support/System.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <map>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

using engine::Family;

// A file of the game folder, its folders made first.
void put(const std::string &game, const std::string &name, const std::string &bytes) {
  // Tests font search over generated game folders. Each case writes files below a game folder, and
  // below a home folder for names starting with ~/. It then calls findFonts for an engine family
  // and checks the engine's default choice, the titles listed, the problems reported and the
  // pixels loadChoice produces. Archives are built in memory with zipFile and pakFile, images with
  // tgaFile. defaultSource turns the catalogue's optional default index into its source text.
  // Formats the window must decode are handed noDecoder, which throws, so only TGA and wad paths
  // are decoded here.
  fs::create_directories(fs::u8path(game + "/" + name).parent_path());
  writeFile(game + "/" + name, bytes);
}

std::string defaultSource(const fontfind::FontCatalogue &catalogue) {
  // engineDefault is an optional index into choices. When it is empty, as after a bad archive, the
  // text is (none), which no expected source matches.
  return catalogue.engineDefault ? catalogue.choices[*catalogue.engineDefault].source.english() : "(none)";
}

// PNG and JPEG are Qt's to read; here a stand-in says which file it was handed.
gamefont::RgbaImage noDecoder(const std::string &, const std::string &name) {
  // Throws a FontError naming the file, so any attempt to decode a PNG or JPEG here ends in an
  // error carrying that name.
  throw gamefont::FontError(name, "decoded by the window");
}

// What each family's engine draws, from folders holding several candidates: a table of game
// folders, each file by its path below the game folder ("~/" for the home folder).
TEST(FontSearch, EachFamilyTakesWhatItsEngineFindsFirst) {
  struct Case {
    const char *what;
    Family family;
    std::map<std::string, std::string> files;
    std::string source; // of the default choice
  };
  // Built once and reused across cases: one TGA, the wad, a pk3 holding gfx/conchars.tga and a pk3
  // holding an ezQuake charset.
  const std::string tga = tgaFile(8, 10), wad = fixturePak();
  const std::string pk3 = zipFile({{"gfx/conchars.tga", tga}}),
                    charsets = zipFile({{"textures/charsets/povo5.png", "png"}});
  // The cases read as a priority table. For DarkPlaces a loose id1/gfx/conchars.tga outranks
  // id1/a.pk3, and of a.pk3 and b.pk3 the later name wins over both the other and the pak. For
  // QuakeWorld a later loadcharset in autoexec.cfg overrides the config's gl_consolefont, even
  // when the first name's file exists.
  const std::vector<Case> cases = {
      {"NetQuake: the wad even beside a charset",
       Family::NetQuake,
       {{"id1/pak0.pak", wad}, {"id1/gfx/conchars.tga", tga}},
       "id1/pak0.pak"},
      {"DarkPlaces: conchars.tga over the wad",
       Family::DarkPlaces,
       {{"id1/pak0.pak", wad}, {"id1/gfx/conchars.tga", tga}},
       "id1/gfx/conchars.tga"},
      {"DarkPlaces: .tga before .png wherever each is",
       Family::DarkPlaces,
       {{"id1/pak0.pak", wad}, {"id1/gfx/conchars.png", "png"}, {"id1/zz.pk3", pk3}},
       "gfx/conchars.tga in id1/zz.pk3"},
      {"DarkPlaces: loose over pk3",
       Family::DarkPlaces,
       {{"id1/gfx/conchars.tga", tga}, {"id1/a.pk3", pk3}},
       "id1/gfx/conchars.tga"},
      {"DarkPlaces: the last pk3 in name order over the others and over paks",
       Family::DarkPlaces,
       {{"id1/a.pk3", pk3}, {"id1/b.pk3", pk3}, {"id1/pak0.pak", pakFile({{"gfx/conchars.tga", tga}})}},
       "gfx/conchars.tga in id1/b.pk3"},
      {"DarkPlaces: ~/.darkplaces/id1 over the game's id1",
       Family::DarkPlaces,
       {{"id1/gfx/conchars.tga", tga}, {"~/.darkplaces/id1/gfx/conchars.tga", tga}},
       "~/.darkplaces/id1/gfx/conchars.tga"},
      {"DarkPlaces: each format tried everywhere before the next",
       Family::DarkPlaces,
       {{"id1/gfx/conchars.tga", tga}, {"~/.darkplaces/id1/gfx/conchars.pcx", "pcx"}},
       "id1/gfx/conchars.tga"},
      {"DarkPlaces: the picture lump before the wad",
       Family::DarkPlaces,
       {{"id1/pak0.pak", wad}, {"id1/gfx/conchars.lmp", fixtureConchars()}},
       "id1/gfx/conchars.lmp"},
      {"DarkPlaces: no picture, the wad", Family::DarkPlaces, {{"id1/pak0.pak", wad}}, "id1/pak0.pak"},
      {"QuakeWorld: ezQuake's povo5 in a pk3 of ezquake",
       Family::QuakeWorld,
       {{"id1/pak0.pak", wad}, {"ezquake/charsets.pk3", charsets}},
       "textures/charsets/povo5.png in ezquake/charsets.pk3"},
      {"QuakeWorld: qw over ezquake over id1",
       Family::QuakeWorld,
       {{"id1/textures/charsets/povo5.tga", tga},
        {"ezquake/textures/charsets/povo5.tga", tga},
        {"qw/textures/charsets/povo5.png", "png"}},
       "ezquake/textures/charsets/povo5.tga"},
      {"QuakeWorld: ~/.ezquake first",
       Family::QuakeWorld,
       {{"qw/textures/charsets/povo5.tga", tga}, {"~/.ezquake/textures/charsets/povo5.tga", tga}},
       "~/.ezquake/textures/charsets/povo5.tga"},
      {"QuakeWorld: loose before pk3, pk3 before pak",
       Family::QuakeWorld,
       {{"qw/pak0.pak", pakFile({{"textures/charsets/povo5.tga", tga}})},
        {"qw/pak0.pk3", zipFile({{"textures/charsets/povo5.tga", tga}})},
        {"qw/textures/charsets/povo5.pcx", "pcx"}},
       "textures/charsets/povo5.tga in qw/pak0.pk3"},
      {"QuakeWorld: the player's charset from the saved config",
       Family::QuakeWorld,
       {{"ezquake/configs/config.cfg", "seta gl_consolefont \"mine\"\n"},
        {"qw/textures/charsets/povo5.tga", tga},
        {"qw/textures/charsets/mine.png", "png"}},
       "qw/textures/charsets/mine.png"},
      {"QuakeWorld: ezQuake starts from ~/.ezquake/config.cfg when there is one",
       Family::QuakeWorld,
       {{"~/.ezquake/config.cfg", "gl_consolefont theirs\n"},
        {"ezquake/configs/config.cfg", "gl_consolefont mine\n"},
        {"qw/textures/charsets/mine.png", "png"},
        {"qw/textures/charsets/theirs.png", "png"}},
       "qw/textures/charsets/theirs.png"},
      {"QuakeWorld: autoexec.cfg runs after the config",
       Family::QuakeWorld,
       {{"ezquake/configs/config.cfg", "gl_consolefont mine\n"},
        {"qw/autoexec.cfg", "loadcharset other\n"},
        {"qw/textures/charsets/mine.png", "png"},
        {"id1/textures/charsets/other.pcx", "pcx"}},
       "id1/textures/charsets/other.pcx"},
      // ezQuake 3.6 loads a link's target only by its extension, and exactly that file.
      {"QuakeWorld: a .link names another charset's file",
       Family::QuakeWorld,
       {{"ezquake/configs/config.cfg", "gl_consolefont mine\n"},
        {"qw/textures/charsets/mine.link", "charsets/theirs.png\r\n"},
        {"qw/textures/charsets/mine.tga", tga},
        {"id1/textures/charsets/theirs.tga", tga},
        {"id1/textures/charsets/theirs.png", "png"}},
       "id1/textures/charsets/theirs.png"},
      {"QuakeWorld: a .link without an extension is passed over",
       Family::QuakeWorld,
       {{"ezquake/configs/config.cfg", "gl_consolefont mine\n"},
        {"qw/textures/charsets/mine.link", "charsets/theirs\n"},
        {"qw/textures/charsets/mine.png", "png"},
        {"id1/textures/charsets/theirs.tga", tga}},
       "qw/textures/charsets/mine.png"},
      {"QuakeWorld: a .link to a file that is missing is passed over",
       Family::QuakeWorld,
       {{"ezquake/configs/config.cfg", "gl_consolefont mine\n"},
        {"qw/textures/charsets/mine.link", "charsets/theirs.tga\n"},
        {"qw/textures/charsets/mine.pcx", "pcx"},
        {"id1/textures/charsets/theirs.png", "png"}},
       "qw/textures/charsets/mine.pcx"},
      {"QuakeWorld: original is the wad",
       Family::QuakeWorld,
       {{"id1/pak0.pak", wad},
        {"ezquake/configs/config.cfg", "gl_consolefont original\n"},
        {"qw/textures/charsets/original.tga", tga}},
       "id1/pak0.pak"},
      // The letter case of pak entries, as each engine compares them (docs/engines.md).
      {"DarkPlaces: a pak entry in capitals is another file",
       Family::DarkPlaces,
       {{"id1/pak0.pak", wad}, {"id1/pak1.pak", pakFile({{"GFX/CONCHARS.TGA", tga}})}},
       "id1/pak0.pak"},
      {"DarkPlaces: a pk3 entry in any case",
       Family::DarkPlaces,
       {{"id1/pak0.pak", wad}, {"id1/a.pk3", zipFile({{"GFX/CONCHARS.TGA", tga}})}},
       "GFX/CONCHARS.TGA in id1/a.pk3"},
      {"QuakeWorld: ezQuake takes a pak entry in any case",
       Family::QuakeWorld,
       {{"id1/pak0.pak", wad}, {"qw/pak0.pak", pakFile({{"Textures/Charsets/POVO5.TGA", tga}})}},
       "Textures/Charsets/POVO5.TGA in qw/pak0.pak"},
      {"QuakeWorld: no charset found, the wad",
       Family::QuakeWorld,
       {{"id1/pak0.pak", wad}, {"id1/gfx/conchars.tga", tga}},
       "id1/pak0.pak"},
  };
  // Every case gets a fresh StartupDir, so no case sees another case's files.
  for (const Case &c : cases) {
    StartupDir dir;
    const std::string game = dir.file("quake"), home = dir.file("home");
    fs::create_directories(game + "/id1");
    fs::create_directories(home);
    for (const auto &[name, bytes] : c.files)
      put(name.rfind("~/", 0) == 0 ? home : game, name.rfind("~/", 0) == 0 ? name.substr(2) : name, bytes);
    const auto catalogue = fontfind::findFonts(c.family, game, home);
    // Shown with the system's separator where the game's own font is named.
    EXPECT_EQ(withSystemSeparators(defaultSource(catalogue)), withSystemSeparators(c.source)) << c.what;
    // The streamed message is built only when the check fails, so front() is reached only when
    // problems holds an entry.
    EXPECT_TRUE(catalogue.problems.empty()) << c.what << ": " << catalogue.problems.front().english();
  }
}

// QuakeWorld lists every candidate it can show, not only its default. The order is ezQuake's
// charset, the FTE conchars plain, then tinted, then the wad.
TEST(FontSearch, QuakeWorldListsEzQuakesAndFtesWithTheWad) {
  StartupDir dir;
  const std::string game = dir.file("quake");
  put(game, "id1/pak0.pak", fixturePak());
  put(game, "qw/textures/charsets/povo5.tga", tgaFile(16, 10));
  put(game, "id1/fte.pk3", zipFile({{"GFX/CONCHARS.TGA", tgaFile(8, 2)}}));
  const auto catalogue = fontfind::findFonts(Family::QuakeWorld, game, dir.file("home"));
  std::vector<std::string> titles;
  for (const auto &choice : catalogue.choices)
    titles.push_back(choice.title().english());
  EXPECT_EQ(titles, (std::vector<std::string>{"ezQuake charset povo5, qw/textures/charsets/povo5.tga",
                                              "FTE conchars, GFX/CONCHARS.TGA in id1/fte.pk3",
                                              "FTE conchars as FTE draws it, GFX/CONCHARS.TGA in id1/fte.pk3",
                                              "Wad font, " + withSystemSeparators("id1/pak0.pak")}));
  // Index 0, ezQuake's charset, is the default over the FTE and wad entries.
  EXPECT_EQ(catalogue.engineDefault, 0u);

  const charset::RgbPalette palette{};
  const auto ezQuake = fontfind::loadChoice(catalogue.choices[0], catalogue, noDecoder, palette);
  EXPECT_EQ(ezQuake.width, 256);
  const auto plain = fontfind::loadChoice(catalogue.choices[1], catalogue, noDecoder, palette);
  const auto tinted = fontfind::loadChoice(catalogue.choices[2], catalogue, noDecoder, palette);
  // Code 0xC1 as FTE draws it: 'A' (0x41) times the tint; the rest of the picture as it is.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Cells are 8 pixels square, 16 to a row. 0x41 is row 4, column 1, so it sits at (8, 32);
      // 0xC1 is row 12, column 1, so it sits at (8, 96).
      const std::uint8_t *a = plain.pixel(8 + x, 32 + y), *tintedA = tinted.pixel(8 + x, 12 * 8 + y);
      EXPECT_EQ(tintedA[3], a[3]);
      // Only the green channel is checked against the tint: 0.54 times the plain value, truncated
      // to a byte. Alpha must match exactly.
      EXPECT_EQ(tintedA[1], std::uint8_t(a[1] * 0.54));
      // Row 9, column 0, code 0x90, must be the same in both images, all four bytes.
      EXPECT_EQ(std::vector<std::uint8_t>(tinted.pixel(x, 8 * 9 + y), tinted.pixel(x, 8 * 9 + y) + 4),
                std::vector<std::uint8_t>(plain.pixel(x, 8 * 9 + y), plain.pixel(x, 8 * 9 + y) + 4));
    }
}

// A TGA entry that follows a 5000-byte map entry in the pk3 must still decode to the full
// 256-pixel-wide charset.
TEST(FontSearch, ARunLengthTgaInsideAPk3IsReadWhole) {
  StartupDir dir;
  const std::string game = dir.file("quake");
  put(game, "id1/pak0.pak", fixturePak());
  put(game, "id1/zfonts.pk3",
      zipFile({{"maps/e1m1.bsp", std::string(5000, 'm')}, {"gfx/conchars.tga", tgaFile(16, 10)}}));
  const auto catalogue = fontfind::findFonts(Family::DarkPlaces, game, dir.file("home"));
  ASSERT_EQ(catalogue.engineDefault, 0u);
  EXPECT_EQ(catalogue.choices[0].title().english(), "DarkPlaces conchars, gfx/conchars.tga in id1/zfonts.pk3");
  const auto image = fontfind::loadChoice(catalogue.choices[0], catalogue, noDecoder, charset::RgbPalette{});
  ASSERT_EQ(image.width, 256);
  // Samples every 3rd column of every 5th row, 86 by 52 points, against the expected charset
  // pixel.
  for (int y = 0; y < 256; y += 5)
    for (int x = 0; x < 256; x += 3) {
      const std::uint8_t *p = image.pixel(x, y);
      ASSERT_EQ((Rgba{p[0], p[1], p[2], p[3]}), charsetPixel(x, y, 16)) << x << "," << y;
    }
}

// A bad file met by a search is reported by name and the engine's choice is left open, so that
// the window keeps the font it shows.
TEST(FontSearch, ABadArchiveInTheWayIsNamed) {
  StartupDir dir;
  const std::string game = dir.file("quake");
  put(game, "id1/pak0.pak", fixturePak());
  put(game, "id1/broken.pk3", std::string(100, 'x'));
  const auto catalogue = fontfind::findFonts(Family::DarkPlaces, game, dir.file("home"));
  // The broken pk3 leaves no default, even though pak0.pak holds the wad.
  EXPECT_FALSE(catalogue.engineDefault);
  ASSERT_EQ(catalogue.problems.size(), 1u);
  EXPECT_EQ(catalogue.problems[0].english(), "id1/broken.pk3: not a zip file (no end of central directory)");

  // A gl_consolefont value that climbs out of the game folder is reported as a problem rather than
  // followed.
  put(game, "ezquake/configs/config.cfg", "gl_consolefont ../../etc/passwd\n");
  const auto qw = fontfind::findFonts(Family::QuakeWorld, game, dir.file("home"));
  EXPECT_EQ(qw.problems.at(0).english(), "gl_consolefont: \"../../etc/passwd\" names no charset below the game folder");
}

// charsetNameIn returns the value of the last gl_consolefont or loadcharset command. Commands are
// split on ; and newlines, set or seta and any letter case count, and a quoted value keeps its
// space. A line starting with // or a bare gl_consolefont changes nothing, and text without such a
// command gives the second argument.
TEST(FontSearch, TheCharsetNameIsTheLastSet) {
  EXPECT_EQ(fontfind::charsetNameIn("", "povo5"), "povo5");
  EXPECT_EQ(fontfind::charsetNameIn("gl_consolefont a; seta gl_consolefont \"b c\"\nname x", "povo5"), "b c");
  EXPECT_EQ(fontfind::charsetNameIn("set GL_CONSOLEFONT d\n// gl_consolefont e\n", "povo5"), "d");
  EXPECT_EQ(fontfind::charsetNameIn("loadcharset f\ngl_consolefont\n", "povo5"), "f");
}

} // namespace
