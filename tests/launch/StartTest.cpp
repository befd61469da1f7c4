// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "support/TestFiles.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// What the probe wrote in `folder`, once it has; "" when it has not within a few seconds.
std::string probeOutput(const std::string &folder) {
  // The probe writes "arguments.part" and renames it only when done, so once "arguments" exists it
  // holds everything the probe wrote.
  const std::string path = platform::joinPath(folder, "arguments");
  // At most 200 waits of 50 ms each, about ten seconds, before giving up with "".
  for (int tries = 0; tries < 200 && !exists(path); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return exists(path) ? readFile(path) : std::string();
}

// Builds the probe's own layout, each argument followed by a NUL, so an empty argument becomes a
// lone NUL and the output can be compared byte for byte.
std::string joined(const std::vector<std::string> &arguments) {
  std::string text;
  for (const std::string &argument : arguments)
    text += argument + '\0';
  return text;
}

TEST(StartProgram, EveryArgumentArrivesAsItIsInTheFolderGiven) {
  StartupDir dir;
  const std::string folder = dir.file("My Quake \xC3\xA9");
  fs::create_directories(fs::u8path(folder));
  // Each entry would be changed by some shell or quoting rule: an empty string, embedded quotes,
  // trailing backslashes, a tab, $HOME, a quote and semicolon, and UTF-8. Every one must reach the
  // probe exactly as given.
  const std::vector<std::string> arguments = {"-basedir",         folder,  "+exec",     "\"my nick.cfg\"", "",
                                              "a\\\"b",           "end\\", "tab\there", "$HOME",           "'; echo x",
                                              "\xC3\xA9t\xC3\xA9"};
  platform::startProgram(GLYPHNICK_ARGUMENTS_PROBE, arguments, folder, "");
  const std::string output = probeOutput(folder);
  ASSERT_FALSE(output.empty()) << "the probe did not run";
  const std::string expected = joined(arguments);
  // Only the prefix is compared, because on Linux the probe appends its session and parent lines
  // after the arguments.
  EXPECT_EQ(output.substr(0, expected.size()), expected);
#ifndef _WIN32
  // A session of its own, away from the signals of Glyphnick's terminal.
  EXPECT_EQ(output.find("session=" + std::to_string(::getsid(0)) + "\n"), std::string::npos) << output;
#endif
}

TEST(StartProgram, AFailureToStartIsTheSystemsMessage) {
  StartupDir dir;
  // Three ways to fail: no such file, a working folder that does not exist, and an executable file
  // of 0x7f bytes that no loader accepts.
  const std::string missing = dir.file("missing" + platform::programSuffix());
  EXPECT_THROW(platform::startProgram(missing, {}, dir.path(), ""), platform::StartError);
  EXPECT_THROW(platform::startProgram(GLYPHNICK_ARGUMENTS_PROBE, {}, dir.file("no folder"), ""), platform::StartError);
  const std::string garbage = dir.file("garbage" + platform::programSuffix());
  writeFile(garbage, std::string(64, '\x7f'));
  fs::permissions(fs::u8path(garbage), fs::perms::owner_exec, fs::perm_options::add);
  try {
    platform::startProgram(garbage, {"x"}, dir.path(), "");
    ADD_FAILURE() << "a file that is no program started";
  } catch (const platform::StartError &error) {
    EXPECT_FALSE(std::string(error.what()).empty());
    // The error carries the path of the program that could not start, not just the system's text.
    EXPECT_EQ(error.path(), garbage);
  }
}

#ifndef _WIN32
// What the program prints lands in a file of its own, and its end is seen without waiting.
TEST(StartProgram, ItsOutputGoesToTheFileAndItsEndIsSeen) {
  StartupDir dir;
  const std::string output = dir.file("out.txt");
  platform::StartedProgram started =
      platform::startProgram("/bin/sh", {"-c", "echo to out; echo to err >&2; exit 3"}, dir.path(), output);
  bool ended = false;
  // hasEnded is polled without blocking, up to 200 times at 50 ms.
  for (int waited = 0; waited < 200 && !ended; ++waited) {
    ended = started.hasEnded();
    if (!ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended);
  // A second call after it first reported the end must still report it.
  EXPECT_TRUE(started.hasEnded());
  EXPECT_EQ(readFile(output), "to out\nto err\n");
  // An output file that exists already is never written through.
  EXPECT_THROW(platform::startProgram("/bin/sh", {"-c", "echo x"}, dir.path(), output), platform::StartError);
  // The contents are unchanged, so the refused start did not truncate or append to the file.
  EXPECT_EQ(readFile(output), "to out\nto err\n");
}

TEST(StartProgram, TheCommandLineShownIsOneTheShellTakesBack) {
  // Single quotes wrap arguments with spaces or quotes, an embedded ' becomes '\'' and an empty
  // argument becomes ''.
  EXPECT_EQ(platform::shownCommandLine("/usr/games/quakespasm",
                                       {"-basedir", "/home/me/My Quake", "+exec", "\"it's.cfg\"", ""}),
            "/usr/games/quakespasm -basedir '/home/me/My Quake' +exec '\"it'\\''s.cfg\"' ''");
}
#endif

} // namespace
