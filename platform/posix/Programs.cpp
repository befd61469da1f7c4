// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Programs.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

std::string environment(const char *name) {
  const char *value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// What the child tells the parent through the pipe when it cannot go on.
struct ChildFailure {
  int step; // 0: the working folder, 1: the program
  int error;
};

// Only calls that are safe between fork and exec in a program with threads are made here.
[[noreturn]] void fail(int pipe, int step) {
  const ChildFailure failure{step, errno};
  [[maybe_unused]] const auto written = ::write(pipe, &failure, sizeof(failure));
  ::_exit(127);
}

[[noreturn]] void becomeProgram(const char *program, char *const *argv, const char *folder, int pipe) {
  // The engine starts with the signals as a fresh process has them, not as Qt left them.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP})
    ::sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (::chdir(folder) != 0)
    fail(pipe, 0);
  ::execve(program, argv, environ);
  fail(pipe, 1);
}

bool needsQuotes(const std::string &part) {
  if (part.empty())
    return true;
  for (char c : part)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+=:,@%", c)))
      return true;
  return false;
}

} // namespace

const std::string &programSuffix() {
  static const std::string none;
  return none;
}

std::vector<std::string> programFolders() {
  std::vector<std::string> folders;
  const std::string path = environment("PATH");
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto end = std::min(path.find(':', start), path.size());
    if (end > start)
      folders.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::vector<std::string> flatpakInstallations() {
  std::vector<std::string> installations;
  std::string dataHome = environment("XDG_DATA_HOME");
  if (dataHome.empty() && !environment("HOME").empty())
    dataHome = joinPath(environment("HOME"), ".local/share");
  if (!dataHome.empty())
    installations.push_back(joinPath(dataHome, "flatpak"));
  installations.push_back("/var/lib/flatpak");
  return installations;
}

bool isProgramFile(const std::string &path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

StartedProgram::StartedProgram(StartedProgram &&other) noexcept : process_(other.process_), ended_(other.ended_) {
  other.ended_ = true;
}

StartedProgram::~StartedProgram() = default;

bool StartedProgram::hasEnded() {
  if (ended_)
    return true;
  int status = 0;
  pid_t got;
  do
    got = ::waitpid(static_cast<pid_t>(process_), &status, WNOHANG);
  while (got < 0 && errno == EINTR);
  ended_ = got != 0;
  return ended_;
}

StartedProgram startProgram(const std::string &program, const std::vector<std::string> &arguments,
                            const std::string &workingFolder, const std::string &outputFile) {
  // Everything the child needs is made before fork: after it, in a program with threads, only
  // the simplest system calls are safe.
  std::vector<std::string> parts{program};
  parts.insert(parts.end(), arguments.begin(), arguments.end());
  std::vector<char *> argv;
  for (std::string &part : parts)
    argv.push_back(part.data());
  argv.push_back(nullptr);

  int output = -1;
  if (!outputFile.empty()) {
    output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (output < 0)
      throw StartError(std::strerror(errno), outputFile);
  }
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    const int error = errno;
    if (output >= 0)
      ::close(output);
    throw StartError(std::strerror(error), program);
  }
  // The engine stays Glyphnick's child, so that Glyphnick can tell when it ends; its own session
  // keeps it from the signals of Glyphnick's terminal.
  const pid_t engine = ::fork();
  if (engine == 0) {
    ::close(pipe[0]);
    ::setsid();
    if (output >= 0 && (::dup2(output, 1) < 0 || ::dup2(output, 2) < 0))
      fail(pipe[1], 1);
    becomeProgram(program.c_str(), argv.data(), workingFolder.c_str(), pipe[1]);
  }
  const int forkError = errno;
  ::close(pipe[1]);
  if (output >= 0)
    ::close(output);
  if (engine < 0) {
    ::close(pipe[0]);
    throw StartError(std::strerror(forkError), program);
  }
  // The pipe closes without a word once the program has replaced the child.
  ChildFailure failure{};
  ssize_t got;
  do
    got = ::read(pipe[0], &failure, sizeof(failure));
  while (got < 0 && errno == EINTR);
  ::close(pipe[0]);
  if (got == static_cast<ssize_t>(sizeof(failure))) {
    int status = 0;
    while (::waitpid(engine, &status, 0) < 0 && errno == EINTR) {
    }
    throw StartError(std::strerror(failure.error), failure.step == 0 ? workingFolder : program);
  }
  return StartedProgram(engine);
}

std::string shownCommandLine(const std::string &program, const std::vector<std::string> &arguments) {
  std::string line;
  std::vector<std::string> parts{program};
  parts.insert(parts.end(), arguments.begin(), arguments.end());
  for (const std::string &part : parts) {
    if (!line.empty())
      line += ' ';
    if (!needsQuotes(part)) {
      line += part;
      continue;
    }
    // In single quotes the shell takes every byte as it is but the quote itself.
    line += '\'';
    for (char c : part)
      line += c == '\'' ? std::string("'\\''") : std::string(1, c);
    line += '\'';
  }
  return line;
}

bool hasManualPages() { return true; }

} // namespace platform
