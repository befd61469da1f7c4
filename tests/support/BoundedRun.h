// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// What an operation run by runBounded may use. Work is bounded by what the machine's load does
// not stretch: processor time and bytes read. The clock only catches hangs.
struct Bounds {
  // From the moment the operation starts its clock (see runBounded). A copy waiting on a pipe, a
  // lock or a device uses no processor time, so only the clock catches it; a hang never ends, so
  // this leaves a loaded machine room many times over what an operation takes.
  std::chrono::milliseconds time{15000};
  // Processor time, the kernel's included, that the operation may use from its clock's start:
  // opening a window under the sanitizers takes a tenth of it.
  std::chrono::milliseconds processorTime{4000};
  // Bytes the operation may read from its clock's start, from files, pipes and devices alike:
  // far more than any of Glyphnick's own files, far less than a file of 2 GB.
  long readBytes = 16L * 1024 * 1024;
  // How far the resident memory may rise above where it stood when the operation began.
  long memoryKb = 32 * 1024;
  // Runs the operation as this user and group instead of the test's own.
  std::optional<unsigned> asUser;
  // The most bytes any file may hold while the operation runs: a disk that fills up.
  std::optional<long> diskRoom;
};

struct BoundedOutcome {
  enum class End { Finished, TimedOut, TooMuchMemory, TooMuchProcessorTime, TooMuchReading, Died, CannotChangeUser };
  End end = End::Died;
  std::string report; // what the operation returned
  long growthKb = 0;  // the operation's peak memory above its start
  std::chrono::milliseconds took{0};
  std::chrono::milliseconds processorTime{0};
  long readBytes = 0;

  bool finished() const { return end == End::Finished; }
  // One line for a failed expectation.
  std::string describe() const;
};

// Starts the operation's time over: what came before it, such as opening a dialog to press a
// button in, is setting up.
using StartClock = std::function<void()>;

// Runs `operation` in a forked copy of this process, so that a hang, a runaway allocation or a
// file read whole fails the case instead of the suite: the copy is killed once it passes any of
// its bounds. The clock, the processor time and the bytes read count from when the operation
// begins, and again from whenever it calls its StartClock.
// The operation's return value comes back as the report. Changes on disk are all that the copy
// leaves behind; everything else it did is gone with it.
BoundedOutcome runBounded(const std::function<std::string(const StartClock &)> &operation, const Bounds &bounds);

// Whether this process may run an operation as another user.
bool canChangeUser();

// The unprivileged user and group that cases needing another user run as.
inline constexpr unsigned kNobody = 65534;

} // namespace testing_support
