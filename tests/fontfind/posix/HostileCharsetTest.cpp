// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontfind/FontCatalogue.h"
#include "gamefiles/GameFiles.h"
#include "gamefont/FontError.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <sys/stat.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Checks that a charset path which cannot be read as a file (a pipe, a symlink to itself, a
// folder) makes loading the chosen DarkPlaces font throw a FontError at once, with a message
// starting with the file's path. It also checks that an unreadable ezQuake config (a pipe, or a 2
// GB file) is reported as exactly one problem naming the file, with no engine default chosen.
// Every case builds its own game folder with a fixture pak0.pak. noDecoder throws whenever it is
// called, so no decode can ever return an image.
gamefont::RgbaImage noDecoder(const std::string &, const std::string &name) {
  throw gamefont::FontError(name, "decoded by the window");
}

// A pipe or a link loop named like the charset is found, and reading it fails at once, naming it.
TEST(HostileCharsets, APipeOrALinkLoopIsNamedWithoutWaiting) {
  // One hostile charset: a label for failure output, how to create the thing at the charset's
  // path, and the start the error message must have.
  struct Case {
    const char *what;
    std::function<void(const std::string &)> make;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a pipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "id1/gfx/conchars.tga: File access denied"},
      {"a link to itself", [](const std::string &path) { fs::create_symlink("conchars.tga", path); },
       "id1/gfx/conchars.tga: "},
      {"a folder", [](const std::string &path) { fs::create_directory(path); },
       "id1/gfx/conchars.tga: a folder, not a file"},
  };
  for (const Case &c : cases) {
    // A fresh directory per case, so one case's pipe or link never reaches the next.
    StartupDir dir;
    const std::string game = dir.file("quake");
    fs::create_directories(game + "/id1/gfx");
    writeFile(game + "/id1/pak0.pak", fixturePak());
    c.make(game + "/id1/gfx/conchars.tga");
    const auto catalogue = fontfind::findFonts(engine::Family::DarkPlaces, game, dir.file("home"));
    // The charset is still found even though it cannot be read, and it must be the first choice
    // and the engine's default.
    ASSERT_EQ(catalogue.engineDefault, 0u) << c.what;
    std::string message;
    try {
      fontfind::loadChoice(catalogue.choices[0], catalogue, noDecoder, charset::RgbPalette{});
    } catch (const gamefont::FontError &error) {
      message = error.what();
    }
    // Only the first c.message.size() characters are compared; if nothing was thrown, message
    // stays empty and both checks fail.
    EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.what;
    EXPECT_GT(message.size(), std::string("id1/gfx/conchars.tga: ").size()) << c.what;
  }
}

// An ezQuake config that cannot be read leaves ezQuake's charset unknown: said, naming the file,
// and the wad font is not shown as ezQuake's.
TEST(HostileCharsets, AnEzQuakeConfigThatCannotBeReadIsNamed) {
  struct Case {
    const char *what;
    std::function<void(const std::string &)> make;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"a pipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "ezquake/configs/config.cfg: not a regular file; ezQuake's charset is not known"},
      {"2 GB, holes mostly",
       [](const std::string &path) {
         writeFile(path, "gl_consolefont mine\n");
         // Grows the file to 2 << 30 = 2147483648 bytes; the added part is zeros, left as holes
         // where the file system allows, so the case costs little disk.
         fs::resize_file(path, std::uintmax_t(2) << 30);
       },
       "ezquake/configs/config.cfg: larger than 1 MB; ezQuake's charset is not known"},
  };
  for (const Case &c : cases) {
    StartupDir dir;
    const std::string game = dir.file("quake");
    fs::create_directories(game + "/id1");
    fs::create_directories(game + "/ezquake/configs");
    writeFile(game + "/id1/pak0.pak", fixturePak());
    c.make(game + "/ezquake/configs/config.cfg");
    const auto catalogue = fontfind::findFonts(engine::Family::QuakeWorld, game, dir.file("home"));
    // An unreadable config means ezQuake's charset is unknown, so no choice may be marked as its
    // default.
    EXPECT_FALSE(catalogue.engineDefault.has_value()) << c.what;
    // Exactly one problem: the config's, with no second report for the same failure.
    ASSERT_EQ(catalogue.problems.size(), 1u) << c.what;
    EXPECT_EQ(catalogue.problems[0].english(), c.problem) << c.what;
  }
}

} // namespace
