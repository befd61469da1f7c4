// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConsoleText.h"
#include "integration/EngineServers.h"
#include "script/Autoexec.h"
#include "support/Fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

using namespace testing_support;
using engine::Family;

namespace {

// Config lines where the engines' console readings part: comments inside and after words, `;`
// before and inside comments, quotes left open or escaped, tokens Quakespasm alone splits off,
// bytes only some engines count as blanks (docs/engines.md: each family's command buffer and tokenizer).
const std::vector<std::string> kConfigs = {
    "name a//b\n",
    "// x; name y\n",
    "name a //b; name c\n",
    "name \"a\"//b\n",
    "name q;//x\n",
    "name /*c*/ z\n",
    "name :b\n",
    "name a{b\n",
    "name 'a'\n",
    "name \x01x\tb\n",
    "name a\\\"b; name d\n",
    "name \"ab\nname c\n",
    "name \"a b\n",
    "name \"a;b\" c // d\n",
    "name a  b\t\n",
    "name \"First\" ; sensitivity 7;name Second // ; name Commented\r\n",
    "name \"x\"\r\nname \"y\r\n",
    "name \"q\xC1\" \xC2\n",
    "name \xC1\xC2\n",
    "bind k \"name FromBind; say hi\"\nalias n2 \"name FromAlias\" // later\n",
};

// The same config as a Quakespasm dedicated server runs it: it has no player name, and its
// `hostname` cvar goes through the same buffer and tokenizer.
std::string withHostname(const std::string &config) {
  return std::regex_replace(config, std::regex("(^|[^_a-z])name\\b"), "$1hostname");
}

// The value a cvar command leaves when the last command that names the cvar has an argument:
// Cvar_Command sets the first one.
std::optional<std::string> lastCvarValue(Family family, const std::string &text, const std::string &cvar) {
  std::optional<std::string> value;
  for (const auto &command : engine::consoleCommands(family, text))
    if (command.args.size() >= 2 && command.args[0] == cvar)
      value = command.args[1];
  return value;
}

// Writes each config into id1, runs them all in one server between markers, and returns what the
// cvar holds after each one ("unset" when the config left it alone).
std::string probeScript(const std::string &id1, const std::vector<std::string> &configs, const std::string &cvar,
                        const std::string &prefix) {
  std::string probe;
  for (std::size_t n = 0; n < configs.size(); ++n) {
    const std::string name = prefix + std::to_string(n) + ".cfg";
    writeFile(id1 + "/" + name, configs[n]);
    probe += cvar + " unset\nexec " + name + "\necho ==" + std::to_string(n) + "==\n" + cvar + "\n";
  }
  return probe + "quit\n";
}

class EngineConsole : public ::testing::Test {
protected:
  StartupDir dir;
};

// Script names Save takes that a console would split or rewrite: blanks, `;`, the signs
// Quakespasm makes words of their own, `$`, and bytes it takes for blanks. DarkPlaces' file system
// opens no name with `:` or `\\` in it (fs.c FS_CheckNastyPath), however the line is written.
const std::vector<std::string> kScriptNames = {"my nick.cfg", "a;b.cfg", "a'b(c):d{e}.cfg", "$cl_name.cfg",
                                               "n\xC3\xA9 ; x.cfg"};
const std::vector<std::string> kDarkPlacesScriptNames = {"my nick.cfg", "a;b.cfg", "a'b(c)d{e}.cfg", "$cl_name.cfg",
                                                         "n\xC3\xA9 ; x.cfg"};

// Each script sets the cvar to its own value; the probe runs them by the exec lines Glyphnick
// writes for the family, between markers.
std::string execProbe(const std::string &id1, Family family, const std::string &cvar,
                      const std::vector<std::string> &names) {
  std::string probe;
  for (std::size_t n = 0; n < names.size(); ++n) {
    writeFile(id1 + "/" + names[n], cvar + " ran" + std::to_string(n) + "\n");
    probe += cvar + " unset\n" + script::withExecLine("", names[n], family) + "echo ==" + std::to_string(n) + "==\n" +
             cvar + "\n";
  }
  return probe + "quit\n";
}

TEST_F(EngineConsole, QuakespasmRunsEveryScriptByTheExecLineWrittenForNetQuake) {
  const QString server = findGameServer(QStringLiteral("quakespasm"));
  if (server.isEmpty())
    GTEST_SKIP() << "quakespasm is not installed (scripts/setup.sh installs it); the real engine was not run";
  const std::string game = dir.file("quake");
  std::filesystem::create_directories(game + "/id1");
  writeFile(game + "/id1/pak0.pak", quakespasmPak());
  writeFile(game + "/id1/probe.cfg", execProbe(game + "/id1", Family::NetQuake, "hostname", kScriptNames));
  const int port = freeUdpPort();
  ASSERT_NE(port, 0);
  const auto run = runServer(server,
                             {QStringLiteral("-dedicated"), QStringLiteral("-basedir"), QString::fromStdString(game),
                              QStringLiteral("-ip"), QStringLiteral("127.0.0.1"), QStringLiteral("-port"),
                              QString::number(port), QStringLiteral("+exec"), QStringLiteral("probe.cfg")},
                             game);
  EXPECT_TRUE(run.quit) << "the engine did not quit:\n" << run.output;
  const auto values = valuesAfterMarkers(run.output, "hostname", kScriptNames.size());
  ASSERT_EQ(values.size(), kScriptNames.size()) << run.output;
  for (std::size_t n = 0; n < kScriptNames.size(); ++n)
    EXPECT_EQ(values[n], "ran" + std::to_string(n)) << kScriptNames[n];
}

TEST_F(EngineConsole, DarkPlacesRunsEveryScriptByTheExecLineWrittenForIt) {
  const QString server = findGameServer(QStringLiteral("darkplaces-server"));
  if (server.isEmpty())
    GTEST_SKIP() << "darkplaces-server is not installed (scripts/setup.sh installs it); the real engine was not run";
  const std::string game = dir.file("quake");
  std::filesystem::create_directories(game + "/id1");
  writeFile(game + "/id1/probe.cfg", execProbe(game + "/id1", Family::DarkPlaces, "_cl_name", kDarkPlacesScriptNames));
  const auto run = runServer(server,
                             {QStringLiteral("-nohome"), QStringLiteral("-basedir"), QString::fromStdString(game),
                              QStringLiteral("+exec"), QStringLiteral("probe.cfg")},
                             game);
  EXPECT_TRUE(run.quit) << "the engine did not quit:\n" << run.output;
  const auto values = valuesAfterMarkers(run.output, "_cl_name", kDarkPlacesScriptNames.size());
  ASSERT_EQ(values.size(), kDarkPlacesScriptNames.size()) << run.output;
  for (std::size_t n = 0; n < kDarkPlacesScriptNames.size(); ++n)
    EXPECT_EQ(values[n], "ran" + std::to_string(n)) << kDarkPlacesScriptNames[n];
}

TEST_F(EngineConsole, QuakespasmEndsWithWhatOpenReadsForNetQuake) {
  const QString server = findGameServer(QStringLiteral("quakespasm"));
  if (server.isEmpty())
    GTEST_SKIP() << "quakespasm is not installed (scripts/setup.sh installs it); the real engine was not run";
  const std::string game = dir.file("quake");
  std::filesystem::create_directories(game + "/id1");
  writeFile(game + "/id1/pak0.pak", quakespasmPak());
  std::vector<std::string> configs;
  for (const std::string &config : kConfigs)
    configs.push_back(withHostname(config));
  writeFile(game + "/id1/probe.cfg", probeScript(game + "/id1", configs, "hostname", "qs"));

  const int port = freeUdpPort();
  ASSERT_NE(port, 0);
  const auto run = runServer(server,
                             {QStringLiteral("-dedicated"), QStringLiteral("-basedir"), QString::fromStdString(game),
                              QStringLiteral("-ip"), QStringLiteral("127.0.0.1"), QStringLiteral("-port"),
                              QString::number(port), QStringLiteral("+exec"), QStringLiteral("probe.cfg")},
                             game);
  EXPECT_TRUE(run.quit) << "the engine did not quit:\n" << run.output;
  const auto values = valuesAfterMarkers(run.output, "hostname", configs.size());
  ASSERT_EQ(values.size(), configs.size()) << run.output;

  for (std::size_t n = 0; n < configs.size(); ++n) {
    const auto glyphnick = lastCvarValue(Family::NetQuake, configs[n], "hostname");
    EXPECT_EQ(values[n], glyphnick.value_or("unset")) << "config " << n << ": " << configs[n];
    // Where `name` gets a single argument, Open shows just what the engine ended with.
    const auto commands = engine::consoleCommands(Family::NetQuake, kConfigs[n]);
    const bool oneArgument = std::none_of(commands.begin(), commands.end(),
                                          [](const auto &c) { return c.args[0] == "name" && c.args.size() > 2; });
    if (oneArgument) {
      EXPECT_EQ(engine::nameAfter(Family::NetQuake, kConfigs[n]).value_or("unset"), values[n]) << kConfigs[n];
    }
  }
}

TEST_F(EngineConsole, DarkPlacesEndsWithWhatOpenReadsForDarkPlaces) {
  const QString server = findGameServer(QStringLiteral("darkplaces-server"));
  if (server.isEmpty())
    GTEST_SKIP() << "darkplaces-server is not installed (scripts/setup.sh installs it); the real engine was not run";
  const std::string game = dir.file("quake");
  std::filesystem::create_directories(game + "/id1");
  writeFile(game + "/id1/probe.cfg", "sys_specialcharactertranslation 0\nsys_colortranslation 0\n" +
                                         probeScript(game + "/id1", kConfigs, "_cl_name", "dp"));

  const auto run = runServer(server,
                             {QStringLiteral("-nohome"), QStringLiteral("-basedir"), QString::fromStdString(game),
                              QStringLiteral("+exec"), QStringLiteral("probe.cfg")},
                             game);
  EXPECT_TRUE(run.quit) << "the engine did not quit:\n" << run.output;
  const auto values = valuesAfterMarkers(run.output, "_cl_name", kConfigs.size());
  ASSERT_EQ(values.size(), kConfigs.size()) << run.output;

  for (std::size_t n = 0; n < kConfigs.size(); ++n)
    EXPECT_EQ(values[n], engine::nameAfter(Family::DarkPlaces, kConfigs[n]).value_or("unset"))
        << "config " << n << ": " << kConfigs[n];
}

} // namespace
