// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// What Linux has in place of drives: the mount points a player could pick as a root, from a
// table in the format of /proc/self/mounts. "/" comes first, the others follow by path; the
// kernel's pseudo file systems and everything under /proc, /sys and /dev are left out.
std::vector<std::string> rootsFromMountTable(const std::string &table);

// What Windows gives in a drive mask (bit 0 for A:): the roots A:\ to Z:\ it marks.
std::vector<std::string> rootsFromDriveMask(unsigned long mask);

// The roots a player can pick from now: on Linux the roots of the file systems mounted now that
// are directories, at least "/"; on Windows the drive roots from GetLogicalDrives.
std::vector<std::string> mountedRoots();

// The deepest of `roots` that holds `directory`; "/" when none does. On Windows, the root of
// the directory's drive.
std::string rootHolding(const std::string &directory, const std::vector<std::string> &roots);

} // namespace platform
