// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpenWatch.h"

#include <utility>

namespace platform {

namespace {
OpenWatcher &watcher() {
  // Built on first use; one watcher shared by watchOpens and noteOpen.
  static OpenWatcher watching;
  return watching;
}
} // namespace

void watchOpens(OpenWatcher watching) { watcher() = std::move(watching); }

void noteOpen(const std::string &path, bool readOnly) {
  // An empty function tests false and is skipped.
  if (const OpenWatcher &watching = watcher())
    watching(path, readOnly);
}

} // namespace platform
