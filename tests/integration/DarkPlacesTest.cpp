// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CodeText.h"
#include "engine/ConsoleText.h"
#include "engine/NameRules.h"
#include "integration/EngineServers.h"
#include "integration/SavingRun.h"
#include "settings/PlayerLook.h"

using namespace testing_support;
using engine::Family;

namespace {

// Nicks with everything DarkPlaces reads differently from the bytes as they stand: $, \, ^
// (with colour codes after it), quoted ; and //, high bytes and special glyphs.
const std::vector<std::string> kNicks = {
    "A$B\\C^1D",     "$_cl_name", "\\\\$$^^^xF00", ";//#{}():'", "\xC1\xDE\x92\x9B\x0B\x1C\x86\x90\xA2\x80\x8D",
    "Plain\xE1\xEE",
};

class DarkPlacesEngine : public SavingRun {
protected:
  void SetUp() override {
    server = findGameServer(QStringLiteral("darkplaces-server"));
    if (server.isEmpty())
      GTEST_SKIP() << "darkplaces-server is not installed (scripts/setup.sh installs it); the real engine was not run";
    startWithGameFolder();
  }

  // Runs each script in the engine and returns the name it then holds, as the engine itself
  // prints it: raw bytes, colour codes applied (^^ shown as ^, ^1 and the like left out).
  std::vector<std::string> namesAfter(const std::vector<std::string> &scripts) {
    std::string probe = "sys_specialcharactertranslation 0\nsys_colortranslation 0\n";
    for (const std::string &script : scripts)
      probe += "exec " + script + "\n_cl_name\n";
    probe += "quit\n";
    writeFile(gameDir + "/id1/probe.cfg", probe);

    const auto run = runServer(server,
                               {QStringLiteral("-nohome"), QStringLiteral("-basedir"), QString::fromStdString(gameDir),
                                QStringLiteral("+exec"), QStringLiteral("probe.cfg")},
                               gameDir);
    EXPECT_TRUE(run.quit) << "the engine did not quit";
    const std::string &output = run.output;

    const std::string prefix = "\"_cl_name\" is \"";
    const std::string suffix = "\" [\"player\"]";
    std::vector<std::string> names;
    std::size_t at = 0;
    while ((at = output.find(prefix, at)) != std::string::npos) {
      const std::size_t end = output.find(suffix + "\n", at);
      if (end == std::string::npos)
        break;
      names.push_back(output.substr(at + prefix.size(), end - at - prefix.size()));
      at = end;
    }
    EXPECT_EQ(names.size(), scripts.size()) << output;
    return names;
  }

  QString server;
};

TEST_F(DarkPlacesEngine, ReadsEveryNickSavedForItExactlyAndNetQuakesLinesDifferently) {
  std::vector<std::string> scripts;
  for (std::size_t i = 0; i < kNicks.size(); ++i) {
    const std::string name = "dp" + std::to_string(i) + ".cfg";
    saveThroughTheDialog(Family::DarkPlaces, kNicks[i], QString::fromStdString(name));
    scripts.push_back(name);
  }
  for (std::size_t i = 0; i < kNicks.size(); ++i) {
    const std::string name = "nq" + std::to_string(i) + ".cfg";
    saveThroughTheDialog(Family::NetQuake, kNicks[i], QString::fromStdString(name));
    scripts.push_back(name);
  }
  const auto names = namesAfter(scripts);
  ASSERT_EQ(names.size(), 2 * kNicks.size());

  for (std::size_t i = 0; i < kNicks.size(); ++i) {
    const std::string &nick = kNicks[i];
    EXPECT_EQ(names[i], nick) << "saved for DarkPlaces: " << scripts[i];

    // The same nick saved as it stands: DarkPlaces reads what its own rules make of the line.
    const std::string nqReading = names[kNicks.size() + i];
    const std::string line = readFile(gameDir + "/id1/" + scripts[kNicks.size() + i]);
    const bool rewritten = nick.find_first_of("$\\^") != std::string::npos;
    if (rewritten)
      EXPECT_NE(nqReading, nick) << "saved for NetQuake: " << line;
    else
      EXPECT_EQ(nqReading, nick) << "saved for NetQuake: " << line;
    // $name becomes the cvar's value, which Glyphnick cannot know; everything else it predicts.
    if (nick.find("$_") == std::string::npos) {
      EXPECT_EQ(nqReading, engine::nameAfter(Family::DarkPlaces, line)) << line;
    }
  }
}

// The colour line that Save adds on request: the engine's _cl_color holds top * 16 + bottom.
class DarkPlacesLook : public DarkPlacesEngine {
protected:
  // The value the engine prints for `cvar` after running `script`.
  std::string cvarAfter(const std::string &script, const std::string &cvar) {
    writeFile(gameDir + "/id1/lookprobe.cfg", "exec " + script + "\n" + cvar + "\nquit\n");
    const auto run = runServer(server,
                               {QStringLiteral("-nohome"), QStringLiteral("-basedir"), QString::fromStdString(gameDir),
                                QStringLiteral("+exec"), QStringLiteral("lookprobe.cfg")},
                               gameDir);
    EXPECT_TRUE(run.quit) << "the engine did not quit";
    const std::string &output = run.output;
    const std::string prefix = "\"" + cvar + "\" is \"";
    const std::size_t at = output.find(prefix);
    if (at == std::string::npos)
      return "(not printed) " + output;
    const std::size_t start = at + prefix.size();
    return output.substr(start, output.find('"', start) - start);
  }
};

TEST_F(DarkPlacesLook, ReadsTheColoursSavedAfterTheName) {
  // DarkPlaces also takes QuakeWorld's topcolor and bottomcolor, so both forms are read back.
  const struct {
    Family family;
    int top, bottom;
  } cases[] = {{Family::DarkPlaces, 4, 12},
               {Family::DarkPlaces, 13, 0},
               {Family::QuakeWorld, 4, 12},
               {Family::QuakeWorld, 0, 13}};
  for (const auto &c : cases) {
    settings::storePlayerLook({c.top, c.bottom, "red"});
    settings::storeSavesPlayerLook(true);
    const std::string script =
        std::string(c.family == Family::DarkPlaces ? "dp" : "qw") + "look" + std::to_string(c.top) + ".cfg";
    saveThroughTheDialog(c.family, "Li$ne\xC1", QString::fromStdString(script));
    const std::string lines = readFile(gameDir + "/id1/" + script);
    EXPECT_EQ(cvarAfter(script, "_cl_color"), std::to_string(c.top * 16 + c.bottom)) << lines;
    EXPECT_EQ(namesAfter({script}), std::vector<std::string>{"Li$ne\xC1"}) << lines;
  }
}

// The Readable copy is the engine's own reading of the font in ASCII: the table DarkPlaces prints
// its console to a terminal with (qfont_table), found in the installed program by its start.
TEST(DarkPlacesFontTable, ReadableCopyIsTheEnginesAsciiReadingOfEachGlyph) {
  const QString server = findGameServer(QStringLiteral("darkplaces-server"));
  if (server.isEmpty())
    GTEST_SKIP() << "darkplaces-server is not installed (scripts/setup.sh installs it); its table was not read";
  const std::string program = readFile(server.toStdString());
  const std::string start("\0####.###\t\n# \r..[]0123456789.<=> !\"#$%&'()*+,-./", 48);
  const auto at = program.find(start);
  ASSERT_NE(at, std::string::npos) << "no qfont_table in " << server.toStdString();
  ASSERT_EQ(program.find(start, at + 1), std::string::npos) << "two candidates for qfont_table";
  ASSERT_LE(at + 256, program.size());
  for (int code = 0; code < 256; ++code) {
    const auto engine = static_cast<unsigned char>(program[at + std::size_t(code)]);
    // Where the engine prints a control character, Glyphnick takes ezQuake's reading instead.
    if (engine >= 32 && engine <= 126)
      EXPECT_EQ(charset::readableAscii(std::uint8_t(code)), char(engine)) << code;
    else
      EXPECT_TRUE(code == 0 || code == 9 || code == 10 || code == 13) << code << " reads as " << int(engine);
  }
}

} // namespace
