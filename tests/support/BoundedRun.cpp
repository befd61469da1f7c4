#include "support/BoundedRun.h"

#include <cerrno>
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

// A "Vm..." field of a process's status, in kB; -1 when it cannot be read.
long statusKb(const std::string &pid, const std::string &field) {
  std::ifstream status("/proc/" + pid + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, field.size() + 1, field + ":") == 0)
      return std::stol(line.substr(field.size() + 1));
  return -1;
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

[[noreturn]] void runChild(const std::function<std::string()> &operation, const Bounds &bounds, int out) {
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
  std::string report;
  try {
    report = operation();
  } catch (const std::exception &error) {
    report = std::string("exception: ") + error.what();
  }
  const long growth = statusKb("self", "VmHWM") - start;
  writeAll(out, std::to_string(growth) + "\n" + report);
  ::close(out);
  // No exit handlers: they belong to the test process, not to this copy of it.
  ::_exit(0);
}

} // namespace

std::string BoundedOutcome::describe() const {
  std::ostringstream text;
  switch (end) {
  case End::Finished:
    text << "finished, memory +" << growthKb << " kB, report: " << report;
    break;
  case End::TimedOut:
    text << "did not finish in time (a hang)";
    break;
  case End::TooMuchMemory:
    text << "used too much memory";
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

BoundedOutcome runBounded(const std::function<std::string()> &operation, const Bounds &bounds) {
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
  const auto deadline = std::chrono::steady_clock::now() + bounds.time;
  std::string received;
  bool endOfReport = false;
  while (!endOfReport) {
    if (std::chrono::steady_clock::now() > deadline) {
      outcome.end = BoundedOutcome::End::TimedOut;
      break;
    }
    const long rss = statusKb(childPid, "VmRSS");
    if (rss >= 0 && startKb >= 0 && rss - startKb > bounds.memoryKb) {
      outcome.end = BoundedOutcome::End::TooMuchMemory;
      break;
    }
    pollfd ready{pipeFds[0], POLLIN, 0};
    if (::poll(&ready, 1, 2) <= 0)
      continue;
    char chunk[4096];
    const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
    if (n > 0)
      received.append(chunk, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR)
      endOfReport = true;
  }
  ::close(pipeFds[0]);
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
  const auto lineEnd = received.find('\n');
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lineEnd == std::string::npos)
    return outcome;
  outcome.growthKb = std::stol(received.substr(0, lineEnd));
  outcome.report = received.substr(lineEnd + 1);
  outcome.end = outcome.growthKb > bounds.memoryKb ? BoundedOutcome::End::TooMuchMemory : BoundedOutcome::End::Finished;
  return outcome;
}

} // namespace testing_support
