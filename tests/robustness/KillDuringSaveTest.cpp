// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptWriter.h"
#include "settings/GameFolder.h"
#include "settings/Preferences.h"
#include "support/Fixtures.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Two nicks of different lengths, so that every save grows or shrinks the script.
const std::string kShort = "A";
const std::string kLong = "LONGER NICK";
std::string scriptOf(const std::string &nick) { return "name \"" + nick + "\"\r\n"; }

void saveNick(const std::string &nick) {
  script::writeNameScript(settings::GameFolder().gameDirectory(), nickOf(nick), "x",
                          // Yes to the file of two names: its in-place rewrite is what is killed.
                          [](const script::ReplaceQuestion &question) { return question.otherNames; });
}

// A copy of Glyphnick, forked, that saves `nick` once. Traced, it stops before it starts, so
// that the test can let it run from one system call to the next.
pid_t startSaving(const std::string &nick, bool traced) {
  const pid_t child = ::fork();
  if (child != 0)
    return child;
  if (traced && (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0))
    ::_exit(4);
  try {
    saveNick(nick);
  } catch (...) {
    ::_exit(3);
  }
  ::_exit(0);
}

// Whether a system call can change what is on disk: only after one of these can a kill leave
// anything new there, so the moments between them are all the moments a kill can tell apart.
bool changesDisk(long call) {
#if defined(__x86_64__)
  switch (call) {
  case SYS_write:
  case SYS_pwrite64:
  case SYS_writev:
  case SYS_ftruncate:
  case SYS_fallocate:
  case SYS_fsync:
  case SYS_fchmod:
  case SYS_fchown:
  case SYS_open:
  case SYS_openat:
  case SYS_link:
  case SYS_linkat:
  case SYS_rename:
  case SYS_renameat:
  case SYS_renameat2:
  case SYS_unlink:
  case SYS_unlinkat:
    return true;
  default:
    return false;
  }
#else
  (void)call;
  return true; // elsewhere every system call counts: finer, and still complete
#endif
}

long callAtStop(pid_t child) {
#if defined(__x86_64__)
  user_regs_struct regs{};
  return ::ptrace(PTRACE_GETREGS, child, nullptr, &regs) == 0 ? static_cast<long>(regs.orig_rax) : -1;
#else
  (void)child;
  return -1;
#endif
}

// Lets a traced copy run until `changes` calls that may change the disk have returned, and
// leaves it stopped there. Returns how many returned before it ended instead (then reaped),
// or -1 while it is stopped.
int runThroughChanges(pid_t child, int changes) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
    return 0;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int done = 0;
  bool entering = true;
  while (done < changes) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0 || ::waitpid(child, &status, 0) != child ||
        !WIFSTOPPED(status))
      return done;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80))
      continue;
    if (!entering && changesDisk(callAtStop(child)))
      ++done;
    entering = !entering;
  }
  return -1;
}

// How many calls that may change the disk one save makes; 0 where tracing is not allowed.
int changesOfOneSave(const std::string &nick) {
  const pid_t child = startSaving(nick, true);
  const int changes = runThroughChanges(child, 1 << 20);
  int status = 0;
  if (changes < 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return 0;
  }
  return changes;
}

class KillDuringSave : public ::testing::TestWithParam<bool> {
protected:
  StartupDir dir;
  std::string id1 = dir.file("quake/id1");
  std::string script = id1 + "/x";
};

// 50 kills of a copy of Glyphnick in the middle of a save: the script holds the old line or the
// new one after each, never a part of either, and no temporary file outlives the next save.
// Each kill falls at a random moment of the save, counted in the calls that can change the disk
// (a call runs whole, so the moments between them are all a kill can tell apart), and the
// moments are spread over the whole save so that every one of them is met. With a second name
// (a hard link) the script is rewritten in place, and may then end in blanks, which the console
// reads as nothing.
TEST_P(KillDuringSave, LeavesTheOldScriptOrTheNewOneAndNoTemporaryFile) {
  const bool inPlace = GetParam();
  fs::create_directories(id1);
  writeFile("tilk.set", dir.file("quake") + "\r\n");
  writeFile(script, scriptOf(kShort));
  std::vector<std::string> expected = {"x"};
  if (inPlace) {
    ASSERT_EQ(::link(script.c_str(), (id1 + "/y").c_str()), 0);
    expected.push_back("y");
  }
  // The longer way: replacing the short line by the long one.
  // Growing the script and cutting it back take different ways: half the kills each.
  const std::string ways[2][2] = {{kShort, kLong}, {kLong, kShort}};
  int changes[2];
  for (int way = 0; way < 2; ++way) {
    saveNick(ways[way][0]);
    changes[way] = changesOfOneSave(ways[way][1]);
    if (changes[way] == 0)
      GTEST_SKIP() << "this system lets no process trace its child";
  }
  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> within(0.0, 1.0);
  constexpr int kKills = 50;
  constexpr int kRounds = kKills / 2;
  for (int kill = 0; kill < kKills; ++kill) {
    const int way = kill % 2;
    saveNick(ways[way][0]);
    // A kill between naming the finished copy and renaming it leaves that copy: the next save
    // in the folder removes it.
    EXPECT_EQ(entries(id1), expected) << "a temporary file outlived the save after kill " << kill - 1;
    const std::string before = readFile(script);
    const std::string &nick = ways[way][1];
    // Spread over the whole save, from before its first change to after its last.
    const int at = static_cast<int>((kill / 2 + within(random)) * (changes[way] + 1) / kRounds);
    const pid_t child = startSaving(nick, true);
    if (runThroughChanges(child, at) < 0) {
      ::kill(child, SIGKILL);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
    }

    std::string content = readFile(script);
    if (inPlace)
      content.erase(content.find_last_not_of(' ') + 1);
    EXPECT_TRUE(content == before || content == scriptOf(nick))
        << "killed after change " << at << " of " << changes[way] << ": " << content;
    if (inPlace) {
      EXPECT_EQ(readFile(id1 + "/y"), readFile(script)) << "the second name lost the file";
    }
  }
  saveNick(kLong);
  EXPECT_EQ(readFile(script), scriptOf(kLong));
  EXPECT_EQ(entries(id1), expected);
}

INSTANTIATE_TEST_SUITE_P(ByRenameAndInPlace, KillDuringSave, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "InPlace" : "ByRename"; });

// Two running copies changing different choices at once: neither loses the other's.
TEST(TwoCopies, KeepEachOthersChanges) {
  StartupDir dir;
  writeFile("glyphnick.ini", "engine=netquake\r\nmystery=kept\r\n");
  constexpr int kRounds = 40;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = ::fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) {
      int failed = 0;
      for (int i = 1; i <= kRounds; ++i)
        try {
          // Waiting as long as for a hung copy: what is tested is that no change is lost.
          const std::string value = std::to_string(i);
          if (settings::Preferences().updateValue(
                  "copy" + std::to_string(copy), value, [&](const std::string &) { return value; },
                  platform::kHungCopyWait))
            failed = 1;
        } catch (...) {
          failed = 1;
        }
      ::_exit(failed);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const settings::Preferences prefs;
  EXPECT_EQ(prefs.value("copy0", ""), std::to_string(kRounds));
  EXPECT_EQ(prefs.value("copy1", ""), std::to_string(kRounds));
  EXPECT_EQ(prefs.value("mystery", ""), "kept");
}

} // namespace
