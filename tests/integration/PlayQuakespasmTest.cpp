// SPDX-License-Identifier: GPL-3.0-or-later
// Play starts Debian's Quakespasm client, found on PATH, on a saved nick: the engine holds the name
// byte for byte. The client needs a display: the test runs its own Xvfb, and Mesa draws in
// software.
#include "integration/EngineServers.h"
#include "integration/SavingRun.h"

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// An X server of the test's own; its display number comes back through -displayfd.
class OwnDisplay {
public:
  OwnDisplay() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
      return;
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    server_->start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && server_->waitForReadyRead(10000))
      number += server_->readAllStandardOutput();
    if (number.trimmed().isEmpty())
      return;
    display_ = ":" + number.trimmed().toStdString();
  }
  ~OwnDisplay() {
    if (server_) {
      server_->terminate();
      server_->waitForFinished(5000);
    }
  }
  // "" when no X server could be started.
  const std::string &display() const { return display_; }

private:
  std::unique_ptr<QProcess> server_;
  std::string display_;
};

// The bytes of the value in Quakespasm's `"name" is "<bytes>"` line; none without one.
std::optional<std::string> printedName(const std::string &output) {
  const std::string prefix = "\"name\" is \"";
  const auto start = output.rfind(prefix);
  if (start == std::string::npos)
    return std::nullopt;
  const auto end = output.find("\"\n", start + prefix.size());
  if (end == std::string::npos)
    return std::nullopt;
  return output.substr(start + prefix.size(), end - start - prefix.size());
}

class PlayQuakespasm : public SavingRun {
protected:
  void SetUp() override {
    const char *path = std::getenv("PATH");
    const char *display = std::getenv("DISPLAY");
    oldPath_ = path ? path : "";
    oldDisplay_ = display ? std::optional<std::string>(display) : std::nullopt;
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    if (oldDisplay_)
      ::setenv("DISPLAY", oldDisplay_->c_str(), 1);
    else
      ::unsetenv("DISPLAY");
  }

private:
  std::string oldPath_;
  std::optional<std::string> oldDisplay_;
};

TEST_F(PlayQuakespasm, PlayStartsTheClientWithTheSavedNameExactly) {
  const QString engine = findGameServer(QStringLiteral("quakespasm"));
  if (engine.isEmpty())
    GTEST_SKIP() << "quakespasm is not installed (scripts/setup.sh installs it); the real engine was not run";
  OwnDisplay x;
  if (x.display().empty())
    GTEST_SKIP() << "no X server could be started for the client (scripts/setup.sh installs xvfb)";

  startWithGameFolder();
  writeFile(gameDir + "/id1/pak0.pak", quakespasmClientPak());
  // The engine as the player has it on PATH, with what makes it print the name and quit after
  // Glyphnick's arguments; Glyphnick's Qt draws offscreen, the engine on the display.
  const std::string bin = dir.file("bin");
  const std::string output = dir.file("engine-output");
  fs::create_directories(bin);
  writeFile(bin + "/quakespasm", "#!/bin/sh\n'" + engine.toStdString() + "' -nosound \"$@\" +name +quit > '" + output +
                                     ".part' 2>&1\nmv '" + output + ".part' '" + output + "'\n");
  fs::permissions(bin + "/quakespasm", fs::perms::owner_exec, fs::perm_options::add);
  ::setenv("PATH", (bin + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "")).c_str(), 1);
  ::setenv("DISPLAY", x.display().c_str(), 1);
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

  // Low glyphs, brown-red ones, a blank and a semicolon: all kept inside NetQuake's quotes.
  const std::string nick = "\x0B\x1CQ\x80\xE9\x92 ;~\xFF";
  saveThroughTheDialog(engine::Family::NetQuake, nick, QStringLiteral("p.cfg"));
  // File > Play in Quake: F5 itself is pressed in the window tests, before any dialog has had the
  // focus (offscreen, a closed dialog keeps it from the window's keys).
  ui->chooseMenu("File1", "playItem");
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
  EXPECT_EQ(ui->status(), "Started quakespasm with exec p.cfg");

  for (int waited = 0; waited < 600 && !exists(output); ++waited)
    QTest::qWait(100);
  ASSERT_TRUE(exists(output)) << "the engine did not end within a minute";
  const std::string printed = readFile(output);
  EXPECT_NE(printed.find("execing p.cfg"), std::string::npos) << printed;
  EXPECT_EQ(printedName(printed), nick) << printed;
  EXPECT_TRUE(program->Form1->isVisible());
}

} // namespace
