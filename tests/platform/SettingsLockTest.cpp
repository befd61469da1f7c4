// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsLock.h"
#include "support/TestFiles.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// What another running copy meets while one holds the lock: run on a thread of its own, which on
// Windows owns its locks apart from this one.
std::string lockFromElsewhere(const std::string &path) {
  return std::async(std::launch::async, [&] { return failureOf([&] { platform::SettingsLock lock(path); }); }).get();
}

TEST(SettingsLock, OneCopyAtATimeAndAHungOneIsGivenUpOn) {
  StartupDir dir;
  {
    platform::SettingsLock held(dir.file("glyphnick.ini"));
    const auto started = std::chrono::steady_clock::now();
    // Every settings file of the folder shares the lock.
    EXPECT_EQ(lockFromElsewhere(dir.file("tilk.set")), "File access denied");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "gave up without waiting";
  }
  EXPECT_EQ(lockFromElsewhere(dir.file("tilk.set")), "");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{}) << "the lock left a file";
}

} // namespace
