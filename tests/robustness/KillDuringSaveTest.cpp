#include "export/ScriptWriter.h"
#include "options/Preferences.h"
#include "support/Fixtures.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

nick::NickString nickOf(const std::string &bytes) {
  nick::NickString nick;
  for (char c : bytes)
    nick.append(static_cast<std::uint8_t>(c));
  return nick;
}

// Two nicks of different lengths, so that every save grows or shrinks the script.
const std::string kShort = "A";
const std::string kLong = "LONGER NICK";
std::string scriptOf(const std::string &nick) { return "name \"" + nick + "\"\r\n"; }

std::vector<std::string> entries(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Saves the two nicks by turns, through the save's own code, until it is killed.
[[noreturn]] void saveUntilKilled() {
  const auto never = [](const exporting::ReplaceQuestion &) { return false; };
  for (std::size_t i = 0;; ++i) {
    try {
      exporting::writeNameScript(nickOf(i % 2 ? kLong : kShort), "x", never);
    } catch (...) {
      ::_exit(3);
    }
  }
}

class KillDuringSave : public ::testing::TestWithParam<bool> {
protected:
  StartupDir dir;
  std::string id1 = dir.file("quake/id1");
  std::string script = id1 + "/x";
};

// 50 kills at random moments of a copy of Glyphnick saving again and again: the script holds
// the old line or the new one after each, never a part of either, and no temporary file
// outlives the next save. With a second name (a hard link) the script is rewritten in place,
// and may then end in blanks, which the console reads as nothing.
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
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 15000);
  int leftovers = 0;
  for (int kill = 0; kill < 50; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      saveUntilKilled();
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving copy stopped by itself, status " << status;

    std::string content = readFile(script);
    if (inPlace)
      content.erase(content.find_last_not_of(' ') + 1);
    EXPECT_TRUE(content == scriptOf(kShort) || content == scriptOf(kLong)) << "after kill " << kill << ": " << content;
    if (inPlace)
      EXPECT_EQ(readFile(id1 + "/y"), readFile(script)) << "the second name lost the file";
    leftovers += static_cast<int>(entries(id1).size() - expected.size());
  }
  // A kill between naming the finished copy and renaming it may leave that copy for a moment;
  // the next save removes it.
  EXPECT_LE(leftovers, 5);
  exporting::writeNameScript(nickOf(kLong), "x", [](const exporting::ReplaceQuestion &) { return false; });
  EXPECT_EQ(readFile(script), scriptOf(kLong));
  EXPECT_EQ(entries(id1), expected);
}

INSTANTIATE_TEST_SUITE_P(ByRenameAndInPlace, KillDuringSave, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "InPlace" : "ByRename"; });

// Two running copies changing different choices at once: neither loses the other's.
TEST(TwoCopies, KeepEachOthersChanges) {
  StartupDir dir;
  writeFile("glyphnick.ini", "mystery=kept\r\n");
  constexpr int kRounds = 40;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = ::fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) {
      int failed = 0;
      for (int i = 1; i <= kRounds; ++i)
        try {
          if (options::Preferences().setValue("copy" + std::to_string(copy), std::to_string(i)))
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
  const options::Preferences prefs;
  EXPECT_EQ(prefs.value("copy0", ""), std::to_string(kRounds));
  EXPECT_EQ(prefs.value("copy1", ""), std::to_string(kRounds));
  EXPECT_EQ(prefs.value("mystery", ""), "kept");
}

} // namespace
