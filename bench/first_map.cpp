// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints the milliseconds from its start to the first map of a top-level
// window at least 100 pixels wide on the X display, as a user waits for a window to appear,
// then the processor time the program had used by then (its own and the kernel's for it, which
// a loaded machine stretches far less); then ends the program.
// Usage: first_map <program> [arguments...]

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A window may be gone by the time it is asked about; that is no reason to stop.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }
} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_map <program> [arguments...]\n");
    return 2;
  }
  Display *display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_map: no X display\n");
    return 1;
  }
  XSetErrorHandler(ignoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  double elapsed = -1;
  const auto deadline = start + std::chrono::seconds(30);
  while (elapsed < 0 && Clock::now() < deadline) {
    while (elapsed < 0 && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      XWindowAttributes attributes;
      if (event.type == MapNotify && XGetWindowAttributes(display, event.xmap.window, &attributes) &&
          attributes.width >= 100)
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    if (elapsed < 0) {
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, 20);
    }
  }
  // Stopped first, so that its processor time is what it had used at the map, not while ending.
  kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  XCloseDisplay(display);
  if (elapsed < 0) {
    std::fprintf(stderr, "first_map: %s showed no window\n", argv[1]);
    return 1;
  }
  const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  std::printf("%.2f %.2f\n", elapsed, ms(usage.ru_utime) + ms(usage.ru_stime));
  return 0;
}
