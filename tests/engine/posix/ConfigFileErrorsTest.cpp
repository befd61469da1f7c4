// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigFile.h"
#include "support/TestFiles.h"

#include <sys/stat.h>

using namespace testing_support;

namespace {

// Checks that readConfigFile throws a one-sentence message naming the file, caught by failureOf,
// both for a file stripped of every permission and for a named pipe.
TEST(ConfigFile, AnUnreadableFileOrAPipeGivesASentenceNamingTheFile) {
  StartupDir dir;
  writeFile("locked.cfg", "name A\r\n");
  std::filesystem::permissions("locked.cfg", std::filesystem::perms::none);
  // mkfifo returns 0 on success, and nothing ever opens the pipe for writing.
  ASSERT_EQ(::mkfifo("pipe.cfg", 0644), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"locked.cfg", "Cannot open locked.cfg: File access denied"},
      // A pipe would block the window until something writes to it.
      {"pipe.cfg", "Cannot open pipe.cfg: not a regular file"},
  };
  for (const auto &[path, message] : cases)
    EXPECT_EQ(failureOf([&] { engine::readConfigFile(path); }), message) << path;
}

} // namespace
