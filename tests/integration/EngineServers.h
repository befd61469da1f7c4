#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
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

// The values that `probe` lines print after each case's marker ("==<n>==", printed with echo),
// taken from lines `"<cvar>" is "<value>"` (anything after the closing quote, as DarkPlaces'
// default, is left out). One per marker found, in order.
std::vector<std::string> valuesAfterMarkers(const std::string &output, const std::string &cvar, std::size_t cases);

} // namespace testing_support
