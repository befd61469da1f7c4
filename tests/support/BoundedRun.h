#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// What an operation run by runBounded may use.
struct Bounds {
  std::chrono::milliseconds time{500};
  // How far the resident memory may rise above where it stood when the operation began.
  long memoryKb = 32 * 1024;
  // Runs the operation as this user and group instead of the test's own.
  std::optional<unsigned> asUser;
  // The most bytes any file may hold while the operation runs: a disk that fills up.
  std::optional<long> diskRoom;
};

struct BoundedOutcome {
  enum class End { Finished, TimedOut, TooMuchMemory, Died, CannotChangeUser };
  End end = End::Died;
  std::string report; // what the operation returned
  long growthKb = 0;  // the operation's peak memory above its start

  bool finished() const { return end == End::Finished; }
  // One line for a failed expectation.
  std::string describe() const;
};

// Runs `operation` in a forked copy of this process, so that a hang or a runaway allocation
// fails the case instead of the suite: the copy is killed once it passes its time or memory.
// The operation's return value comes back as the report. Changes on disk are all that the copy
// leaves behind; everything else it did is gone with it.
BoundedOutcome runBounded(const std::function<std::string()> &operation, const Bounds &bounds);

// Whether this process may run an operation as another user.
bool canChangeUser();

// The unprivileged user and group that cases needing another user run as.
inline constexpr unsigned kNobody = 65534;

} // namespace testing_support
