// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConsoleText.h"
#include "integration/EngineServers.h"
#include "script/Autoexec.h"
#include "support/Fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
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

// A real engine of a family, run as a server on a probe script in its game folder: the cvar the
// probes read (a dedicated Quakespasm has no player name; its `hostname` goes through the same
// buffer and tokenizer), the script names its file system opens, and what runs before the probes.
struct Engine {
  const char *server;
  Family family;
  std::string cvar;
  const std::vector<std::string> *scriptNames;
  std::string before;
  bool dedicatedWithPak; // Quakespasm needs a pak0.pak and a port of its own
};

const std::vector<Engine> kEngines = {
    {"quakespasm", Family::NetQuake, "hostname", &kScriptNames, "", true},
    {"darkplaces-server", Family::DarkPlaces, "_cl_name", &kDarkPlacesScriptNames,
     "sys_specialcharactertranslation 0\nsys_colortranslation 0\n", false},
};

class EngineConsole : public ::testing::Test {
protected:
  // The engine's own game folder, made with its id1.
  std::string gameOf(const Engine &engine) {
    const std::string game = dir.file(std::string("quake-") + engine.server);
    std::filesystem::create_directories(game + "/id1");
    return game;
  }

  // What the cvar holds after each of `count` probes, the engine run in `game`; none when the
  // engine is not installed.
  std::optional<std::vector<std::string>> run(const Engine &engine, const std::string &game, const std::string &probe,
                                              std::size_t count) {
    const QString server = findGameServer(QString::fromLatin1(engine.server));
    if (server.isEmpty())
      return std::nullopt;
    writeFile(game + "/id1/probe.cfg", engine.before + probe);
    QStringList arguments = {QStringLiteral("-basedir"), QString::fromStdString(game), QStringLiteral("+exec"),
                             QStringLiteral("probe.cfg")};
    if (engine.dedicatedWithPak) {
      writeFile(game + "/id1/pak0.pak", quakespasmPak());
      const int port = freeUdpPort();
      EXPECT_NE(port, 0);
      arguments = QStringList{QStringLiteral("-dedicated"), QStringLiteral("-ip"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("-port"), QString::number(port)} +
                  arguments;
    } else {
      arguments.prepend(QStringLiteral("-nohome"));
    }
    const auto ran = runServer(server, arguments, game);
    EXPECT_TRUE(ran.quit) << "the engine did not quit:\n" << ran.output;
    const auto values = valuesAfterMarkers(ran.output, engine.cvar, count);
    EXPECT_EQ(values.size(), count) << ran.output;
    return values;
  }

  StartupDir dir;
};

// Each engine runs every script Save writes by the exec line written for its family.
TEST_F(EngineConsole, RunsEveryScriptByTheExecLineWrittenForItsFamily) {
  std::vector<std::string> skipped;
  for (const Engine &engine : kEngines) {
    SCOPED_TRACE(engine.server);
    const auto &names = *engine.scriptNames;
    const std::string game = gameOf(engine);
    const auto values = run(engine, game, execProbe(game + "/id1", engine.family, engine.cvar, names), names.size());
    if (!values) {
      skipped.push_back(engine.server);
      continue;
    }
    for (std::size_t n = 0; n < values->size(); ++n)
      EXPECT_EQ((*values)[n], "ran" + std::to_string(n)) << names[n];
  }
  if (!skipped.empty())
    GTEST_SKIP() << "not installed (scripts/setup.sh installs them): " << ::testing::PrintToString(skipped);
}

// Each engine ends every config with what Glyphnick reads of it for its family: the name (for a
// dedicated Quakespasm the hostname its last command sets), and where `name` gets a single
// argument, just what Open shows.
TEST_F(EngineConsole, EndsEveryConfigWithWhatOpenReadsForItsFamily) {
  std::vector<std::string> skipped;
  for (const Engine &engine : kEngines) {
    SCOPED_TRACE(engine.server);
    std::vector<std::string> configs;
    for (const std::string &config : kConfigs)
      configs.push_back(engine.cvar == "hostname" ? withHostname(config) : config);
    const std::string game = gameOf(engine);
    const auto values = run(engine, game, probeScript(game + "/id1", configs, engine.cvar, "probe"), configs.size());
    if (!values) {
      skipped.push_back(engine.server);
      continue;
    }
    for (std::size_t n = 0; n < values->size(); ++n) {
      const auto glyphnick = engine.cvar == "hostname" ? lastCvarValue(engine.family, configs[n], engine.cvar)
                                                       : engine::nameAfter(engine.family, kConfigs[n]);
      EXPECT_EQ((*values)[n], glyphnick.value_or("unset")) << "config " << n << ": " << configs[n];
      const auto commands = engine::consoleCommands(engine.family, kConfigs[n]);
      const bool oneArgument = std::none_of(commands.begin(), commands.end(),
                                            [](const auto &c) { return c.args[0] == "name" && c.args.size() > 2; });
      if (oneArgument) {
        EXPECT_EQ(engine::nameAfter(engine.family, kConfigs[n]).value_or("unset"), (*values)[n]) << kConfigs[n];
      }
    }
  }
  if (!skipped.empty())
    GTEST_SKIP() << "not installed (scripts/setup.sh installs them): " << ::testing::PrintToString(skipped);
}

} // namespace
