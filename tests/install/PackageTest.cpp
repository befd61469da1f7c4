// SPDX-License-Identifier: GPL-3.0-or-later
#include "Command.h"
#include "support/Fixtures.h"

#include <QStandardPaths>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Builds the Debian package from this build, as docs/building.md's cpack -G DEB does, and has Debian's
// own checker judge it: no error and no warning, pedantic hints included.
TEST(DebianPackage, LintianFindsNothingToReport) {
  // A machine without lintian skips the test instead of failing it.
  if (QStandardPaths::findExecutable("lintian").isEmpty())
    GTEST_SKIP() << "lintian is not installed; scripts/setup.sh installs it";
  StartupDir out;
  // The same folder receives the package and serves as cpack's working directory.
  const CommandResult packed = runCommand(
      GLYPHNICK_CPACK,
      {"-G", "DEB", "--config", GLYPHNICK_BUILD_DIR "/CPackConfig.cmake", "-B", QString::fromStdString(out.path())},
      out.path(), QProcessEnvironment::systemEnvironment(), 240000);
  ASSERT_EQ(packed.exitCode, 0) << packed.both();
  std::string package;
  // Any .deb that cpack wrote is taken; if there are several, the last one listed wins.
  for (const auto &entry : fs::directory_iterator(out.path()))
    if (entry.path().extension() == ".deb")
      package = entry.path().string();
  ASSERT_FALSE(package.empty()) << packed.both();

  const CommandResult fields =
      runCommand("dpkg-deb", {"--field", QString::fromStdString(package), "Version", "Section"});
  // dpkg-deb prints each field asked for as "Field: value" on its own line, in the order asked, so
  // any other field or order fails the match.
  EXPECT_EQ(fields.out.toStdString(), "Version: " GLYPHNICK_VERSION "\nSection: utils\n") << fields.both();

  const CommandResult checked =
      runCommand("lintian", {"--pedantic", "--fail-on", "error,warning,pedantic", QString::fromStdString(package)},
                 out.path(), QProcessEnvironment::systemEnvironment(), 240000);
  EXPECT_EQ(checked.exitCode, 0) << checked.both();
  QStringList reported;
  // Lintian marks errors, warnings and pedantic hints with E:, W: and P:, so info lines (I:) are
  // let through.
  for (const QString &line : checked.out.split('\n'))
    if (line.startsWith("E: ") || line.startsWith("W: ") || line.startsWith("P: "))
      reported << line;
  // Comparing against an empty list makes a failure print each offending tag.
  EXPECT_EQ(reported, QStringList{}) << checked.both();
}

} // namespace
