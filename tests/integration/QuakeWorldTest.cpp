// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConsoleText.h"
#include "engine/NameRules.h"
#include "integration/EngineServers.h"
#include "integration/SavingRun.h"

using namespace testing_support;
using engine::Family;

namespace {

// Nicks saved for QuakeWorld and what a real mvdsv server makes of each (none: it refuses the
// player), covering every server rule Glyphnick warns about (docs/engines.md, "mvdsv servers").
struct ServerCase {
  std::string nick;
  std::optional<std::string> onServer;
};
const std::vector<ServerCase> kCases = {
    {"Plain\xC1\x8B\x1C", "Plain\xC1\x8B\x1C"},
    {"a&b&C1", "a&b&C1"},
    {"\xE6\xE1&\xE3", "\xE6\xE1&\xE3"},
    // Code 255 goes wherever it stands, before the server looks at the rest.
    {"a\xFF"
     "b",
     "ab"},
    {"\xFF a\xFF", "a"},
    // &c with anything after it, even after a deleted 255, keeps the player out.
    {"x&cyz", std::nullopt},
    {"ab&c", std::nullopt},
    {"&\xFF"
     "c",
     std::nullopt},
    {"\xFF\xFF", std::nullopt},
    // Bytes that make the server rename the player.
    {"#x", "unnamed"},
    {"$^x", "unnamed"},
    {"a;b", "unnamed"},
    {"a\xDC", "unnamed"},
    // Blanks at the ends are cut.
    {" sp\xA0", "sp"},
};

class QuakeWorldServer : public SavingRun {
protected:
  void SetUp() override {
    server = findGameServer(QStringLiteral("mvdsv"));
    ktx = findKtxModule();
    if (server.isEmpty() || ktx.empty())
      GTEST_SKIP() << "mvdsv or ktx is not installed (scripts/setup.sh installs them); the real server was not run";
    startWithGameFolder();
  }

  QString server;
  std::string ktx;
};

TEST_F(QuakeWorldServer, WarnsExactlyWhenMvdsvChangesOrRefusesTheSavedName) {
  // What ezQuake sends is the name its console reads from the saved script.
  std::vector<std::string> sent;
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    const std::string file = "qw" + std::to_string(i) + ".cfg";
    saveThroughTheDialog(Family::QuakeWorld, kCases[i].nick, QString::fromStdString(file));
    const auto name = engine::nameAfter(Family::QuakeWorld, readFile(gameDir + "/id1/" + file));
    ASSERT_EQ(name, kCases[i].nick) << file;
    sent.push_back(*name);
  }

  // mvdsv with the KTX game module on a map of one floor.
  const std::string base = dir.file("qwserver");
  std::filesystem::create_directories(base + "/qw/maps");
  std::filesystem::create_directories(base + "/ktx");
  writeFile(base + "/qw/maps/start.bsp", quakeWorldMap());
  std::filesystem::create_symlink(ktx, base + "/ktx/qwprogs.so");
  const int port = freeUdpPort();
  ASSERT_NE(port, 0);
  BackgroundServer mvdsv(server,
                         {QStringLiteral("-basedir"), QString::fromStdString(base), QStringLiteral("-game"),
                          QStringLiteral("ktx"), QStringLiteral("-port"), QString::number(port), QStringLiteral("+set"),
                          QStringLiteral("sv_progtype"), QStringLiteral("1"), QStringLiteral("+map"),
                          QStringLiteral("start")},
                         base);
  ASSERT_TRUE(mvdsv.waitUntilAnswering(port)) << "the server did not start:\n" << mvdsv.output();

  std::vector<std::string> expectedOnServer;
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    const ServerCase &c = kCases[i];
    const auto answer = connectPlayer(port, sent[i], 100 + static_cast<int>(i));
    ASSERT_TRUE(answer.answered) << "the server did not answer:\n" << mvdsv.output();
    EXPECT_EQ(answer.accepted, c.onServer.has_value()) << c.nick << ": " << answer.message;
    if (c.onServer)
      expectedOnServer.push_back(*c.onServer);

    // Glyphnick warns after saving exactly when the server does not keep the name, and says
    // which way it does not.
    const auto warning = engine::serverWarning(Family::QuakeWorld, c.nick);
    EXPECT_EQ(warning.has_value(), c.onServer != c.nick) << c.nick;
    if (!c.onServer) {
      EXPECT_NE(warning.value_or("").find("refuse to connect"), std::string::npos) << c.nick;
    } else if (*c.onServer == "unnamed") {
      EXPECT_NE(warning.value_or("").find("rename it \"unnamed\""), std::string::npos) << c.nick;
    }
  }
  const auto names = playerNames(port);
  ASSERT_TRUE(names) << "no status from the server";
  EXPECT_EQ(*names, expectedOnServer);
}

} // namespace
