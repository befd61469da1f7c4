// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace platform {

// Told the path of every existing file BinaryFile opens, before it opens it, and whether only to
// read it: the tests count a command's reads with it. The program sets none. An empty function
// stops the watching.
using OpenWatcher = std::function<void(const std::string &path, bool readOnly)>;
void watchOpens(OpenWatcher watcher);

// Called by BinaryFile on each system before it opens an existing file.
void noteOpen(const std::string &path, bool readOnly);

} // namespace platform
