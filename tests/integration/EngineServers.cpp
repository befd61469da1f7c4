#include "integration/EngineServers.h"

#include "support/GameFiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

QString findGameServer(const QString &name) {
  QString found = QStandardPaths::findExecutable(name);
  if (found.isEmpty())
    found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")});
  return found;
}

ServerRun runServer(const QString &program, const QStringList &arguments, const std::string &workDir,
                    std::chrono::milliseconds limit) {
  QProcess server;
  server.setProcessChannelMode(QProcess::MergedChannels);
  server.setWorkingDirectory(QString::fromStdString(workDir));
  server.start(program, arguments);
  ServerRun run;
  run.quit = server.waitForFinished(static_cast<int>(limit.count()));
  if (!run.quit) {
    server.kill();
    server.waitForFinished(5000);
  }
  run.output = server.readAll().toStdString();
  return run;
}

int freeUdpPort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0)
    return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

std::string quakespasmPak() {
  // Quakespasm's pop[] table (common.c, COM_CheckRegistered), stored big-endian in the lump.
  static const std::uint16_t kPop[128] = {
      0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x6600, 0x0000, 0x0000,
      0x0000, 0x6600, 0x0000, 0x0000, 0x0066, 0x0000, 0x0000, 0x0000, 0x0000, 0x0067, 0x0000, 0x0000, 0x6665,
      0x0000, 0x0000, 0x0000, 0x0000, 0x0065, 0x6600, 0x0063, 0x6561, 0x0000, 0x0000, 0x0000, 0x0000, 0x0061,
      0x6563, 0x0064, 0x6561, 0x0000, 0x0000, 0x0000, 0x0000, 0x0061, 0x6564, 0x0064, 0x6564, 0x0000, 0x6469,
      0x6969, 0x6400, 0x0064, 0x6564, 0x0063, 0x6568, 0x6200, 0x0064, 0x6864, 0x0000, 0x6268, 0x6563, 0x0000,
      0x6567, 0x6963, 0x0064, 0x6764, 0x0063, 0x6967, 0x6500, 0x0000, 0x6266, 0x6769, 0x6a68, 0x6768, 0x6a69,
      0x6766, 0x6200, 0x0000, 0x0062, 0x6566, 0x6666, 0x6666, 0x6666, 0x6562, 0x0000, 0x0000, 0x0000, 0x0062,
      0x6364, 0x6664, 0x6362, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0062, 0x6662, 0x0000, 0x0000, 0x0000,
      0x0000, 0x0000, 0x0000, 0x0061, 0x6661, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x6500,
      0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x6400, 0x0000, 0x0000, 0x0000,
  };
  std::string pop;
  for (std::uint16_t word : kPop) {
    pop.push_back(static_cast<char>(word >> 8));
    pop.push_back(static_cast<char>(word & 0xFF));
  }
  return pakFile({{"gfx.wad", fixtureWad()}, {"gfx/palette.lmp", fixturePalette()}, {"gfx/pop.lmp", pop}});
}

std::vector<std::string> valuesAfterMarkers(const std::string &output, const std::string &cvar, std::size_t cases) {
  const std::string prefix = "\"" + cvar + "\" is \"";
  std::vector<std::string> values;
  for (std::size_t n = 0; n < cases; ++n) {
    const std::size_t marker = output.find("==" + std::to_string(n) + "==");
    if (marker == std::string::npos)
      break;
    const std::size_t start = output.find(prefix, marker);
    if (start == std::string::npos)
      break;
    const std::size_t lineEnd = output.find('\n', start);
    const std::string line = output.substr(start + prefix.size(), lineEnd - start - prefix.size());
    // The value ends at the last quote of its line, or before DarkPlaces' default: it may hold
    // quotes of its own.
    std::size_t close = line.rfind("\" [\"");
    if (close == std::string::npos)
      close = line.rfind('"');
    values.push_back(line.substr(0, close));
  }
  return values;
}

} // namespace testing_support
