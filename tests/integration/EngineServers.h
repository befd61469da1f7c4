// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A game's dedicated server on PATH or in the folders Debian installs games into; empty when it
// is not installed.
QString findGameServer(const QString &name);

struct ServerRun {
  bool quit = false;  // it ended by itself within its time
  std::string output; // everything it printed, both channels
};

// Runs a server in `workDir` and waits for it to quit, killing it once `limit` has passed so that
// a server that hangs fails the case instead of the suite.
ServerRun runServer(const QString &program, const QStringList &arguments, const std::string &workDir,
                    std::chrono::milliseconds limit = std::chrono::seconds(15));

// A UDP port on the loopback address that nothing holds right now, for a server that insists
// on opening one: two runs on one machine must not fight over the game's default port.
int freeUdpPort();

// The smallest id1/pak0.pak that Quakespasm starts from as the registered game: gfx.wad with the
// console font, the palette, and gfx/pop.lmp, the picture its registration check compares.
std::string quakespasmPak();
// The same with what the client needs to open its window and run the player's scripts: the
// colour map, the console background, and a quake.rc that ends in stuffcmds, so that the +
// commands of the command line run after it.
std::string quakespasmClientPak();

// The values that `probe` lines print after each case's marker ("==<n>==", printed with echo),
// taken from lines `"<cvar>" is "<value>"` (anything after the closing quote, as DarkPlaces'
// default, is left out). One per marker found, in order.
std::vector<std::string> valuesAfterMarkers(const std::string &output, const std::string &cvar, std::size_t cases);

// The KTX game module (qwprogs.so) that mvdsv runs, where Debian's ktx package puts it; empty
// when it is not installed.
std::string findKtxModule();

// The smallest map mvdsv and KTX start a server on: one plane, a floor under an empty room, a
// player start, and the clipping hull of that floor.
std::string quakeWorldMap();

// A QuakeWorld server running in the background, ended when this goes.
class BackgroundServer {
public:
  BackgroundServer(const QString &program, const QStringList &arguments, const std::string &workDir);
  ~BackgroundServer();
  BackgroundServer(const BackgroundServer &) = delete;
  BackgroundServer &operator=(const BackgroundServer &) = delete;
  // What it printed so far.
  std::string output();
  // Waits until the server answers on the loopback `port`: false when it ended first or `limit`
  // passed. Loading its map takes a while, longer on a busy machine.
  bool waitUntilAnswering(int port, std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
  std::unique_ptr<QProcess> process_;
};

// What a QuakeWorld server answers a player connecting with a userinfo name: accepted, or
// refused with the server's message.
struct ConnectAnswer {
  bool accepted = false;
  bool answered = false; // false: no answer within the time
  std::string message;
};

// Connects to the server on the loopback port as a client does (getchallenge, then connect with
// the userinfo), waiting for each answer until `limit`.
ConnectAnswer connectPlayer(int port, const std::string &name, int qport,
                            std::chrono::milliseconds limit = std::chrono::seconds(20));

// The names of the players the server lists in its status answer, in its order; none when it
// does not answer within `limit`.
std::optional<std::vector<std::string>> playerNames(int port,
                                                    std::chrono::milliseconds limit = std::chrono::seconds(20));

// Ends the processes of this test whose program name (the kernel's, cut to 15 bytes) is `name`:
// the engines Play started, which run on until they are ended. Returns how many it ended.
int endChildProcesses(const std::string &name);

} // namespace testing_support
