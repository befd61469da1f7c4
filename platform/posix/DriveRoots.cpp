// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DriveRoots.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// Mount points of these types are never offered as roots.
constexpr std::array<std::string_view, 21> kPseudoTypes = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs",
};

// Whether `path` is `root` or lies below it, matching whole components: "/mnt" holds "/mnt/a" but
// not "/mntx", and "/" holds every absolute path.
bool holds(const std::string &root, const std::string &path) {
  if (root == "/")
    return !path.empty() && path.front() == '/';
  return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

// Mount points under /proc, /sys or /dev are left out whatever their type.
bool kernelTree(const std::string &path) { return holds("/proc", path) || holds("/sys", path) || holds("/dev", path); }

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The table writes blanks, tabs, newlines and backslashes in names as a backslash and three
// octal digits.
std::string unescapeOctal(const std::string &field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash without three octal digits after it, including one within the last three
    // characters, is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
        isOctal(field[i + 3])) {
      // Each digit is one octal place: "\040" gives 0*64 + 4*8 + 0 = 32, a blank.
      out.push_back(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

} // namespace

// Each line is read as device, mount point and type separated by blanks; a line with fewer than
// three fields is skipped.
std::vector<std::string> rootsFromMountTable(const std::string &table) {
  std::vector<std::string> roots;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type))
      continue;
    mountPoint = unescapeOctal(mountPoint);
    const bool pseudo = std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) != kPseudoTypes.end();
    // "/" is kept out here and put in front after sorting, so it appears exactly once and always
    // comes first.
    if (!pseudo && !kernelTree(mountPoint) && mountPoint != "/" && mountPoint.front() == '/')
      roots.push_back(mountPoint);
  }
  // Sorting first lets unique drop repeats, such as a point mounted over twice.
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  roots.insert(roots.begin(), "/");
  return roots;
}

// If the table cannot be read, the result is only "/".
std::vector<std::string> mountedRoots() {
  std::ifstream in("/proc/self/mounts");
  std::stringstream table;
  table << in.rdbuf();
  auto roots = rootsFromMountTable(table.str());
  // A bind-mounted file is a mount point too, but nothing to browse.
  roots.erase(std::remove_if(roots.begin() + 1, roots.end(),
                             [](const std::string &root) {
                               // A root whose type cannot be read counts as no folder and is
                               // dropped; starting at begin() + 1 leaves "/" in place.
                               std::error_code error;
                               return !std::filesystem::is_directory(root, error);
                             }),
              roots.end());
  return roots;
}

// Picks the longest root that holds `directory`: with "/mnt" and "/mnt/usb", "/mnt/usb/x" gives
// "/mnt/usb". Anything else, even a relative path, gives "/".
std::string rootHolding(const std::string &directory, const std::vector<std::string> &roots) {
  std::string deepest = "/";
  for (const auto &root : roots)
    if (holds(root, directory) && root.size() > deepest.size())
      deepest = root;
  return deepest;
}

} // namespace platform
