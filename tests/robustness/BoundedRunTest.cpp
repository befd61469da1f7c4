// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds the hostile-file cases run under: each catches its fault however loaded the machine
// is, and a case that stays within them passes.
#include "support/BoundedRun.h"
#include "support/Fixtures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Reads the whole file, a block at a time, as careless code would.
std::string readWhole(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return "cannot open";
  static char block[1 << 16];
  long total = 0;
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
    total += n;
  ::close(fd);
  return std::to_string(total);
}

// A file of `size` bytes that takes no room: all one hole.
void makeHoles(const std::string &path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

TEST(BoundedRun, CatchesAHugeReadAPipeThatNeverOpensAndALongComputation) {
  StartupDir dir;
  makeHoles(dir.file("huge"), off_t{2} << 30);
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  // The huge read and the computation are ended by their work, which a busy machine does not
  // stretch; their clock only catches a hang, with room for a copy given a fiftieth of a core.
  Bounds byWork;
  byWork.processorTime = 300ms;
  byWork.time = 50 * byWork.processorTime;
  // Blocked on the pipe, the copy uses no processor time and reads nothing: the clock alone ends
  // it, and ends it the same way however busy the machine is.
  Bounds byClock;
  byClock.time = 1500ms;

  const auto huge = runBounded([&](const StartClock &) { return readWhole(dir.file("huge")); }, byWork);
  EXPECT_EQ(huge.end, BoundedOutcome::End::TooMuchReading) << huge.describe();
  EXPECT_LT(huge.readBytes, 1L << 30) << "stopped long before the end of the file";

  const auto pipe = runBounded([&](const StartClock &) { return readWhole(dir.file("pipe")); }, byClock);
  EXPECT_EQ(pipe.end, BoundedOutcome::End::TimedOut) << pipe.describe();

  const auto spin = runBounded(
      [](const StartClock &) {
        for (volatile unsigned long i = 0;; i = i + 1) {
        }
        return std::string();
      },
      byWork);
  EXPECT_EQ(spin.end, BoundedOutcome::End::TooMuchProcessorTime) << spin.describe();
}

TEST(BoundedRun, CountsFromTheLastStartOfTheClockAndPassesWhatStaysWithin) {
  StartupDir dir;
  makeHoles(dir.file("twelve"), 12L << 20);
  // 24 MB read in all, no more than 12 MB after any start of the clock; sleeping is no work.
  const auto outcome = runBounded(
      [&](const StartClock &startClock) {
        readWhole(dir.file("twelve"));
        startClock();
        ::usleep(200000);
        return readWhole(dir.file("twelve"));
      },
      Bounds{});
  ASSERT_TRUE(outcome.finished()) << outcome.describe();
  EXPECT_EQ(outcome.report, std::to_string(12L << 20));
  EXPECT_GE(outcome.readBytes, 12L << 20);
  EXPECT_LT(outcome.readBytes, 13L << 20);
  EXPECT_LT(outcome.processorTime, 150ms) << "the sleep counted as work";
  EXPECT_GE(outcome.took, 200ms);
}

} // namespace
