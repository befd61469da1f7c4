// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoundedRun.h"

#include <cerrno>
#include <ctime>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr int kCannotChangeUser = 77;
// What the copy sends: a line for each start of its clock, with the work done so far, then the
// marker, a line with its memory growth and work done, and the report.
constexpr char kClockStart = '!';
constexpr char kReportFollows = '#';
// The most a copy may take before its clock first starts: far longer than any fork, and still
// no hang of the suite.
constexpr std::chrono::seconds kGettingReady(20);

using Clock = std::chrono::steady_clock;

// A "Vm..." field of a process's status, in kB; -1 when it cannot be read.
long statusKb(const std::string &pid, const std::string &field) {
  std::ifstream status("/proc/" + pid + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, field.size() + 1, field + ":") == 0)
      return std::stol(line.substr(field.size() + 1));
  return -1;
}

// What a process has done: processor time, the kernel's included, and bytes read.
struct Work {
  long processorMs = 0;
  long readBytes = 0;
};

// The "rchar" of a process's I/O counters: every byte its reads returned, from the page cache
// too; -1 when it cannot be read.
long bytesRead(const std::string &pid) {
  std::ifstream io("/proc/" + pid + "/io");
  std::string field;
  long value = 0;
  while (io >> field >> value)
    if (field == "rchar:")
      return value;
  return -1;
}

// Another process's work so far, from /proc; its processor time in clock ticks.
Work workOf(const std::string &pid) {
  Work work;
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command, which is in parentheses and may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skipped;
  for (int i = 3; i < 14; ++i)
    fields >> skipped;
  long user = 0, system = 0;
  fields >> user >> system;
  work.processorMs = (user + system) * 1000 / ::sysconf(_SC_CLK_TCK);
  work.readBytes = bytesRead(pid);
  return work;
}

Work ownWork() {
  timespec used{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return {used.tv_sec * 1000 + used.tv_nsec / 1000000, bytesRead("self")};
}

std::string workLine(const Work &work) {
  return std::to_string(work.processorMs) + " " + std::to_string(work.readBytes) + "\n";
}

void writeAll(int fd, const std::string &bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += static_cast<std::size_t>(n);
  }
}

bool becomeUser(unsigned id) {
  if (::setgroups(0, nullptr) != 0 || ::setresgid(id, id, id) != 0 || ::setresuid(id, id, id) != 0)
    return false;
  // Changing user makes the process undumpable, which hides its /proc files from it.
  ::prctl(PR_SET_DUMPABLE, 1);
  return true;
}

[[noreturn]] void runChild(const std::function<std::string(const StartClock &)> &operation, const Bounds &bounds,
                           int out) {
  if (bounds.asUser && !becomeUser(*bounds.asUser))
    ::_exit(kCannotChangeUser);
  if (bounds.diskRoom) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{static_cast<rlim_t>(*bounds.diskRoom), static_cast<rlim_t>(*bounds.diskRoom)};
    ::setrlimit(RLIMIT_FSIZE, &room);
  }
  const long start = statusKb("self", "VmRSS");
  {
    // Starts the peak over from the memory in use now.
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
  }
  // Forking a large process, under the sanitizers above all, is no part of the operation's time.
  const StartClock startClock = [out] { writeAll(out, kClockStart + workLine(ownWork())); };
  startClock();
  std::string report;
  try {
    report = operation(startClock);
  } catch (const std::exception &error) {
    report = std::string("exception: ") + error.what();
  }
  const long growth = statusKb("self", "VmHWM") - start;
  writeAll(out, kReportFollows + std::to_string(growth) + " " + workLine(ownWork()) + report);
  ::close(out);
  // No exit handlers: they belong to the test process, not to this copy of it.
  ::_exit(0);
}

} // namespace

std::string BoundedOutcome::describe() const {
  std::ostringstream text;
  switch (end) {
  case End::Finished:
    text << "finished in " << took.count() << " ms (" << processorTime.count() << " ms of processor time), read "
         << readBytes << " bytes, memory +" << growthKb << " kB, report: " << report;
    break;
  case End::TimedOut:
    text << "did not finish in time (a hang)";
    break;
  case End::TooMuchMemory:
    text << "used too much memory";
    break;
  case End::TooMuchProcessorTime:
    text << "used too much processor time (" << processorTime.count() << " ms)";
    break;
  case End::TooMuchReading:
    text << "read too much (" << readBytes << " bytes)";
    break;
  case End::Died:
    text << "died before reporting";
    break;
  case End::CannotChangeUser:
    text << "could not change to another user";
    break;
  }
  return text.str();
}

bool canChangeUser() { return ::geteuid() == 0; }

BoundedOutcome runBounded(const std::function<std::string(const StartClock &)> &operation, const Bounds &bounds) {
  BoundedOutcome outcome;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    return outcome;
  const long startKb = statusKb("self", "VmRSS");
  const pid_t pid = ::fork();
  if (pid < 0)
    return outcome;
  if (pid == 0) {
    ::close(pipeFds[0]);
    runChild(operation, bounds, pipeFds[1]);
  }
  ::close(pipeFds[1]);

  const std::string childPid = std::to_string(pid);
  auto began = Clock::now();
  auto deadline = began + kGettingReady;
  bool clockRuns = false;
  Work atStart;
  // Everything received; the lines before the report are read up to `parsed`.
  std::string received;
  std::size_t parsed = 0;
  std::size_t reportAt = std::string::npos;
  bool endOfReport = false;
  const auto passes = [&](const Work &work) {
    outcome.processorTime = std::chrono::milliseconds(work.processorMs - atStart.processorMs);
    outcome.readBytes = work.readBytes - atStart.readBytes;
    if (outcome.readBytes > bounds.readBytes)
      outcome.end = BoundedOutcome::End::TooMuchReading;
    else if (outcome.processorTime > bounds.processorTime)
      outcome.end = BoundedOutcome::End::TooMuchProcessorTime;
    else
      return false;
    return true;
  };
  while (!endOfReport) {
    if (Clock::now() > deadline) {
      outcome.end = BoundedOutcome::End::TimedOut;
      break;
    }
    const long rss = statusKb(childPid, "VmRSS");
    if (rss >= 0 && startKb >= 0 && rss - startKb > bounds.memoryKb) {
      outcome.end = BoundedOutcome::End::TooMuchMemory;
      break;
    }
    if (clockRuns && reportAt == std::string::npos && passes(workOf(childPid)))
      break;
    pollfd pipeEnd{pipeFds[0], POLLIN, 0};
    if (::poll(&pipeEnd, 1, 2) <= 0)
      continue;
    char chunk[4096];
    const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
    if (n == 0 || (n < 0 && errno != EINTR))
      endOfReport = true;
    if (n > 0)
      received.append(chunk, static_cast<std::size_t>(n));
    // Each start of the clock: the work done up to it no longer counts.
    while (reportAt == std::string::npos && parsed < received.size()) {
      if (received[parsed] == kReportFollows) {
        reportAt = parsed + 1;
        break;
      }
      const auto lineEnd = received.find('\n', parsed);
      if (lineEnd == std::string::npos)
        break;
      std::istringstream line(received.substr(parsed + 1, lineEnd - parsed - 1));
      line >> atStart.processorMs >> atStart.readBytes;
      clockRuns = true;
      began = Clock::now();
      deadline = began + bounds.time;
      parsed = lineEnd + 1;
    }
  }
  ::close(pipeFds[0]);
  if (clockRuns)
    outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
  if (!endOfReport)
    ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!endOfReport)
    return outcome;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotChangeUser) {
    outcome.end = BoundedOutcome::End::CannotChangeUser;
    return outcome;
  }
  const auto lineEnd = reportAt == std::string::npos ? std::string::npos : received.find('\n', reportAt);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lineEnd == std::string::npos)
    return outcome;
  std::istringstream line(received.substr(reportAt, lineEnd - reportAt));
  Work atEnd;
  line >> outcome.growthKb >> atEnd.processorMs >> atEnd.readBytes;
  outcome.report = received.substr(lineEnd + 1);
  if (outcome.growthKb > bounds.memoryKb)
    outcome.end = BoundedOutcome::End::TooMuchMemory;
  else if (!passes(atEnd))
    outcome.end = BoundedOutcome::End::Finished;
  return outcome;
}

} // namespace testing_support
