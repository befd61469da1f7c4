// SPDX-License-Identifier: GPL-3.0-or-later
#include "integration/EngineServers.h"

#include "gamefiles/GameFiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

using namespace std::chrono_literals;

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

namespace {

std::string popLump() {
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
  return pop;
}

} // namespace

std::string quakespasmPak() {
  return pakFile({{"gfx.wad", fixtureWad()}, {"gfx/palette.lmp", fixturePalette()}, {"gfx/pop.lmp", popLump()}});
}

std::string quakespasmClientPak() {
  // A picture lump: width, height, then its pixels.
  std::string conback;
  for (std::int32_t side : {320, 200})
    for (int byte = 0; byte < 4; ++byte)
      conback.push_back(static_cast<char>((side >> (8 * byte)) & 0xFF));
  conback += std::string(320 * 200, '\x01');
  // The client draws the wad's pictures, so only the font goes in: the fixture wad's other lumps
  // are not pictures, and their first bytes would be taken for a huge width and height.
  return pakFile({{"gfx.wad", wadFile({{"CONCHARS", fixtureConchars()}})},
                  {"gfx/palette.lmp", fixturePalette()},
                  {"gfx/pop.lmp", popLump()},
                  {"gfx/colormap.lmp", std::string(16385, '\0')},
                  {"gfx/conback.lmp", conback},
                  {"quake.rc", "exec default.cfg\nexec config.cfg\nexec autoexec.cfg\nstuffcmds\n"}});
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

namespace {

void putFloat(std::string &out, float value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  out.append(bytes, 4);
}
void putInt(std::string &out, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
}
void putShort(std::string &out, std::int16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((static_cast<std::uint16_t>(value) >> 8) & 0xFF));
}

// A UDP socket on the loopback address whose reads give up after `wait`.
struct UdpSocket {
  int fd = -1;
  explicit UdpSocket(std::chrono::milliseconds wait) {
    fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof(local));
    timeval tv{};
    tv.tv_sec = static_cast<long>(wait.count() / 1000);
    tv.tv_usec = static_cast<long>((wait.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
  }
  ~UdpSocket() { ::close(fd); }
  UdpSocket(const UdpSocket &) = delete;
  UdpSocket &operator=(const UdpSocket &) = delete;

  void send(int port, const std::string &packet) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    ::sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr *>(&server), sizeof(server));
  }

  // The next packet, or none once the socket's wait has passed.
  std::optional<std::string> receive() {
    std::string answer(8192, '\0');
    const ssize_t got = ::recv(fd, answer.data(), answer.size(), 0);
    if (got <= 0)
      return std::nullopt;
    answer.resize(static_cast<std::size_t>(got));
    return answer;
  }
};

// Out-of-band packets start with four bytes of 255, then a byte that says what they are.
const std::string kOutOfBand(4, '\xFF');
constexpr char kChallenge = 'c';
constexpr char kAccepted = 'j';
constexpr char kPrint = 'n';

using Clock = std::chrono::steady_clock;

// Sends `request` and waits until `deadline` for an out-of-band answer of one of `kinds`, asking
// again each time the socket's wait passes in silence: a busy machine may keep the server from
// answering for a while, and an answer to an earlier request may still be on its way.
std::optional<std::string> askUntil(UdpSocket &socket, int port, const std::string &request, const std::string &kinds,
                                    Clock::time_point deadline, bool askAgain = true) {
  socket.send(port, kOutOfBand + request);
  while (Clock::now() < deadline) {
    const auto answer = socket.receive();
    if (!answer) {
      if (askAgain)
        socket.send(port, kOutOfBand + request);
      continue;
    }
    if (answer->size() > 4 && answer->compare(0, 4, kOutOfBand) == 0 && kinds.find((*answer)[4]) != std::string::npos)
      return answer;
  }
  return std::nullopt;
}

} // namespace

std::string findKtxModule() {
  for (const char *path : {"/usr/lib/quakeworld/ktx/qwprogs.so", "/usr/local/lib/quakeworld/ktx/qwprogs.so"})
    if (QFileInfo(QString::fromLatin1(path)).isFile())
      return path;
  return {};
}

std::string quakeWorldMap() {
  const std::string entities = "{\n\"classname\" \"worldspawn\"\n}\n"
                               "{\n\"classname\" \"info_player_deathmatch\"\n\"origin\" \"0 0 64\"\n}\n";
  std::string planes; // the floor, z = 0, facing up
  for (float v : {0.0F, 0.0F, 1.0F, 0.0F})
    putFloat(planes, v);
  putInt(planes, 2);
  std::string nodes; // above the floor the empty leaf 1, below it the solid leaf 0
  putInt(nodes, 0);
  putShort(nodes, -2);
  putShort(nodes, -1);
  for (std::int16_t v : {-1000, -1000, -1000, 1000, 1000, 1000, 0, 0})
    putShort(nodes, v);
  std::string clipnodes; // the same split for the players' hulls: empty above, solid below
  putInt(clipnodes, 0);
  putShort(clipnodes, -1);
  putShort(clipnodes, -2);
  std::string leafs;
  for (std::int32_t contents : {-2, -1}) {
    putInt(leafs, contents);
    putInt(leafs, -1); // no visibility data: every leaf sees every other
    for (int i = 0; i < 8; ++i)
      putShort(leafs, 0);
    putInt(leafs, 0); // no ambient sounds
  }
  std::string models; // the world: bounds, origin, head nodes, one visible leaf, no faces
  for (float v : {-1000.0F, -1000.0F, -1000.0F, 1000.0F, 1000.0F, 1000.0F, 0.0F, 0.0F, 0.0F})
    putFloat(models, v);
  for (std::int32_t v : {0, 0, 0, 0, 1, 0, 0})
    putInt(models, v);
  std::string textures;
  putInt(textures, 0);
  // BSP version 29: entities, planes, textures, vertexes, visibility, nodes, texinfo, faces,
  // lighting, clipnodes, leafs, marksurfaces, edges, surfedges, models.
  const std::vector<std::string> lumps = {entities + '\0', planes, textures, "", "", nodes, "", "", "",
                                          clipnodes,       leafs,  "",       "", "", models};
  std::string data;
  std::string header;
  putInt(header, 29);
  const std::size_t start = 4 + lumps.size() * 8;
  for (const std::string &lump : lumps) {
    while ((start + data.size()) % 4)
      data.push_back('\0');
    putInt(header, static_cast<std::int32_t>(start + data.size()));
    putInt(header, static_cast<std::int32_t>(lump.size()));
    data += lump;
  }
  return header + data;
}

BackgroundServer::BackgroundServer(const QString &program, const QStringList &arguments, const std::string &workDir)
    : process_(std::make_unique<QProcess>()) {
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setWorkingDirectory(QString::fromStdString(workDir));
  process_->start(program, arguments);
}

BackgroundServer::~BackgroundServer() {
  process_->kill();
  process_->waitForFinished(5000);
}

std::string BackgroundServer::output() { return process_->readAll().toStdString(); }

bool BackgroundServer::waitUntilAnswering(int port, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  UdpSocket socket(std::chrono::milliseconds(250));
  while (Clock::now() < deadline) {
    if (askUntil(socket, port, "getchallenge\n", std::string(1, kChallenge), std::min(deadline, Clock::now() + 1s)))
      return true;
    // A server that ended will never answer.
    if (process_->state() == QProcess::NotRunning || process_->waitForFinished(0))
      return false;
  }
  return false;
}

ConnectAnswer connectPlayer(int port, const std::string &name, int qport, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  UdpSocket socket(std::chrono::milliseconds(300));
  const auto challengeAnswer = askUntil(socket, port, "getchallenge\n", std::string(1, kChallenge), deadline);
  ConnectAnswer result;
  if (!challengeAnswer)
    return result;
  const std::string challenge =
      challengeAnswer->substr(5, challengeAnswer->find_first_of(std::string(" \n\0", 3), 5) - 5);
  const std::string userinfo = "\"\\name\\" + name + "\\topcolor\\0\\bottomcolor\\0\"";
  // Asked once: a second connect would be a second player. Stray challenges are passed over.
  const auto answer =
      askUntil(socket, port, "connect 28 " + std::to_string(qport) + " " + challenge + " " + userinfo + "\n",
               std::string{kAccepted, kPrint}, deadline, false);
  if (!answer)
    return result;
  result.answered = true;
  result.accepted = (*answer)[4] == kAccepted;
  result.message = answer->substr(5);
  return result;
}

std::optional<std::vector<std::string>> playerNames(int port, std::chrono::milliseconds limit) {
  UdpSocket socket(std::chrono::milliseconds(1000));
  const auto answer = askUntil(socket, port, "status 23\n", std::string(1, kPrint), Clock::now() + limit);
  if (!answer)
    return std::nullopt;
  // The server info on the first line, then one line a player: id frags time ping "name" ...
  std::vector<std::string> names;
  std::size_t line = answer->find('\n');
  while (line != std::string::npos && line + 1 < answer->size()) {
    const std::size_t next = answer->find('\n', line + 1);
    const std::string text = answer->substr(line + 1, next == std::string::npos ? std::string::npos : next - line - 1);
    const std::size_t open = text.find('"');
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close != std::string::npos)
      names.push_back(text.substr(open + 1, close - open - 1));
    line = next;
  }
  return names;
}

int endChildProcesses(const std::string &name) {
  int ended = 0;
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // pid (comm) state ppid ...: the name may hold blanks and parentheses, so it is read to the last ')'.
    const auto open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 > line.size())
      continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    long parent = 0;
    rest >> state >> parent;
    if (parent == ::getpid() && line.substr(open + 1, close - open - 1) == name.substr(0, 15)) {
      ::kill(static_cast<pid_t>(std::stol(pid)), SIGKILL);
      int status = 0;
      ::waitpid(static_cast<pid_t>(std::stol(pid)), &status, 0);
      ++ended;
    }
  }
  return ended;
}

} // namespace testing_support
